# The directory takes no new files, but the control file itself is writable;
# the previous control file is longer than the new one will be.
mkdir out
awk 'BEGIN { for (i = 1; i <= 400; i++)
  printf "%% line %03d of a longer previous control file\r\n", i }' > out/msgarea.ctl
chmod 666 out/msgarea.ctl
chmod 555 out
