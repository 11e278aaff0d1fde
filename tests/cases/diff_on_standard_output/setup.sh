# --diff is an option of the Unix build alone. The control file goes to
# standard output: MSGAREACTL is empty, or names it.
[ "$BUILD" = unix ] || exit 77
case $CASE_VARIANT in
  empty) sed -i 's|^MSGAREACTL .*|MSGAREACTL|' tarvelo.cfg ;;
  dev_stdout) sed -i 's|^MSGAREACTL .*|MSGAREACTL /dev/stdout|' tarvelo.cfg ;;
esac
