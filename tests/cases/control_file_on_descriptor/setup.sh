# MSGAREACTL names a descriptor that the run is given appending to the
# nightly log: standard output, or descriptor 5.
case $CASE_VARIANT in
  stdout) path=/dev/stdout ;;
  fd) path=/dev/fd/5 ;;
  proc) path=/proc/self/fd/5 ;;
esac
printf 'MSGAREACTL %s\r\n' "$path" >> tarvelo.cfg
