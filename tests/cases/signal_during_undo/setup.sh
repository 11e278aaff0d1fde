# A thousand areas: a control file of two writes. The directory takes no
# new files, but the control file itself is writable.
mkdir out
awk 'BEGIN {
  printf "Address 9:999/1\r\n" > "squish.cfg"
  for (i = 1; i <= 1000; i++) {
    printf "ECHOAREA AREA.%04d A \"Area %d\"\r\n", i, i > "areas.bbs"
    printf "EchoArea AREA.%04d D:\\MSG\\A%04d -$\r\n", i, i > "squish.cfg"
  }
  for (i = 1; i <= 4000; i++)
    printf "%% line %05d of the previous control file\r\n", i > "out/msgarea.ctl"
}'
chmod 666 out/msgarea.ctl
chmod 555 out
