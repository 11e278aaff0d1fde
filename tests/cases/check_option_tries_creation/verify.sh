# full_disk: the open that failed is the temporary's.
[ "$CASE_VARIANT" = full_disk ] || exit 0
log=$PWD.strace
trap 'rm -f "$log"' EXIT
grep -q 'O_CREAT|O_EXCL.*ENOSPC.*(INJECTED)' "$log" ||
  { echo "the failed open is not the temporary's:"; cat "$log"; exit 1; }
