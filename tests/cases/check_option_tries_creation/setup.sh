# --check is the Unix build's; the others read it as a file name.
[ "$BUILD" = unix ] || exit 77
# Each variant makes the control file's folder as the run would find it.
# The directory takes no new files, for want of the right; the file itself,
# where there is one, is writable.
control=out/msgarea.ctl
mkdir out
case $CASE_VARIANT in
  missing_directory) control=nodir/msgarea.ctl ;;
  readonly_directory) chmod 555 out ;;
  in_place)
    printf 'The previous control file\r\n' > out/msgarea.ctl
    chmod 666 out/msgarea.ctl
    chmod 555 out ;;
  full_disk)
    # The opens are counted: a sanitizer's own would shift them.
    [ -z "${TARVELO_SANITIZED:-}" ] || exit 77
    chmod 777 out ;;
esac
printf 'MSGAREACTL %s\r\n' "$control" >> tarvelo.cfg
