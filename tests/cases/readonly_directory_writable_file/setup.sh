# The directory takes no new files, but the control file itself is writable.
mkdir out
printf 'The previous control file\r\n' > out/msgarea.ctl
chmod 666 out/msgarea.ctl
chmod 555 out
