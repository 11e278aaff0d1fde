# The directory takes no new files, but the control file itself is writable.
# The previous control file is twice as large as the run may make a file,
# and the new one is larger still.
mkdir -p out
awk 'BEGIN { for (i = 1; i <= 4000; i++)
  printf "%% line %05d of the previous control file, %s\r\n", i, "kept whole" }' \
  > out/msgarea.ctl
awk 'BEGIN { for (i = 1; i <= 1000; i++) {
  printf "ECHOAREA AREA.%04d A \"Area %d\"\r\n", i, i >> "areas.bbs"
  printf "EchoArea AREA.%04d D:\\MSG\\A%04d -$\r\n", i, i >> "squish.cfg" } }'
chmod 666 out/msgarea.ctl
chmod 555 out
