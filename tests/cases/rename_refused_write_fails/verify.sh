# The new file went into the old one in place: its first megabyte over the
# old text, and the second write failed.
log=$PWD.strace
trap 'rm -f "$log"' EXIT
grep -q '^write(.*= 1048576$' "$log" && grep -q 'ENOSPC.*(INJECTED)' "$log" ||
  { echo "the copy in place did not fail as it should:"; cat "$log"; exit 1; }
