# The threads need two CPUs.
[ "$(nproc)" -ge 2 ] || exit 77
# 24,000 areas: a control file of more than 4 MB, rendered on worker
# threads while a thread of its own writes it. The directory takes no new
# files, but the control file itself is writable.
mkdir out
awk 'BEGIN {
  printf "Address 9:999/1\r\n" > "squish.cfg"
  for (i = 1; i <= 24000; i++) {
    g = substr("ABCD", i % 4 + 1, 1)
    printf "ECHOAREA AREA.%06d %s \"Area number %d of the large set-up\"\r\n", i, g, i > "areas.bbs"
    printf "EchoArea AREA.%06d D:\\MSG\\A%06d -$\r\n", i, i > "squish.cfg"
  }
  for (i = 1; i <= 4000; i++)
    printf "%% line %05d of the previous control file\r\n", i > "out/msgarea.ctl"
}'
chmod 666 out/msgarea.ctl
chmod 555 out
