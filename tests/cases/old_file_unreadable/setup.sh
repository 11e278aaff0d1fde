# The control file of the night before is there and the run may replace
# it, but it cannot read it: it is closed to reading (denied), or the disk
# fails the reading (read_error, in limits). It belongs to the user the run
# is, whose group the new file can keep.
[ "$(id -u)" = 0 ] && chown 65534:65534 msgarea.ctl
case $CASE_VARIANT in
  denied) chmod 222 msgarea.ctl ;;
  read_error)
    [ -z "${TARVELO_SANITIZED:-}" ] || exit 77
    chmod 666 msgarea.ctl ;;
esac
