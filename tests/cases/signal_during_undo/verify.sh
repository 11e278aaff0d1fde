# The run was made to fail, and the signal came during the undo that
# followed (as it sought to the file's start to write the old bytes back).
log=$PWD.strace
trap 'rm -f "$log"' EXIT
grep -q 'ENOSPC.*(INJECTED)' "$log" &&
  sed -n '/ENOSPC/,$p' "$log" | sed -n '/SEEK_SET/,$p' | grep -q SIGTERM ||
  { echo "the signal did not come during the undo:"; cat "$log"; exit 1; }
