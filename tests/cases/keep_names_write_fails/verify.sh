# The call that failed is the names file's.
log=$PWD.strace
trap 'rm -f "$log"' EXIT
case $CASE_VARIANT in
  full_disk) want='"\.names\.txt\..*O_CREAT|O_EXCL.*ENOSPC.*(INJECTED)' ;;
  sync_fails) want='fsync.*EIO.*(INJECTED)' ;;
esac
grep -q "$want" "$log" ||
  { echo "the failed call is not the names file's:"; cat "$log"; exit 1; }
# The fsync that failed is that of the descriptor the names file's
# temporary was opened on.
if [ "$CASE_VARIANT" = sync_fails ]; then
  fd=$(grep '"\.names\.txt\.' "$log" | sed 's/.* = //')
  grep -q "^fsync($fd).*EIO" "$log" ||
    { echo "the failed fsync is not the names file's:"; cat "$log"; exit 1; }
fi
