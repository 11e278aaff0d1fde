# A shared directory (mode 1777) holding a control file that belongs to
# root and that every user may write: the run, as another user, may make a
# new file there but not rename it over root's. 6,000 areas: a control file
# of more than a megabyte, which is copied into the old one in two writes.
[ "$(id -u)" = 0 ] || exit 77
mkdir out
awk 'BEGIN {
  printf "Address 9:999/1\r\n" > "squish.cfg"
  for (i = 1; i <= 6000; i++) {
    printf "ECHOAREA AREA.%04d A \"Area %d\"\r\n", i, i > "areas.bbs"
    printf "EchoArea AREA.%04d D:\\MSG\\A%04d -$\r\n", i, i > "squish.cfg"
  }
  for (i = 1; i <= 30000; i++)
    printf "%% line %05d of the previous control file\r\n", i > "out/msgarea.ctl"
}'
chmod 666 out/msgarea.ctl
chmod 1777 out
