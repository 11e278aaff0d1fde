# The open that was held is the one that made the temporary.
log=$PWD.strace
trap 'rm -f "$log"' EXIT
grep -q 'O_CREAT|O_EXCL.*(DELAYED)' "$log" ||
  { echo "the held open is not the temporary's:"; cat "$log"; exit 1; }
