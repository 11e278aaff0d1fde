# The directory takes no new files, but the control file itself is writable.
chmod 666 out/msgarea.ctl
chmod 555 out
