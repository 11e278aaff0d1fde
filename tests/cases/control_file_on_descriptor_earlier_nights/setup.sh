# MSGAREACTL names a descriptor that the run is given appending to the
# nightly log: standard output, or descriptor 5. The log holds the control
# files of three earlier nights, 12 areas in all, more than twice the 4 of
# this one: what the descriptor holds already is no file the new one
# replaces, and no guard against an emptied file counts its areas.
case $CASE_VARIANT in
  stdout) path=/dev/stdout ;;
  fd) path=/dev/fd/5 ;;
  proc) path=/proc/self/fd/5 ;;
esac
printf 'MSGAREACTL %s\r\n' "$path" >> tarvelo.cfg
