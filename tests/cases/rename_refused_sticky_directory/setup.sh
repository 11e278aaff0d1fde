# A shared directory (mode 1777) holding a control file that belongs to
# root and that every other user may read and write: the run, as another
# user, may make a new file there but not rename it over root's. The mode
# lets the file's owner write it but not read it; the new file, given that
# mode, is read back all the same to be written in place.
[ "$(id -u)" = 0 ] || exit 77
chmod 266 out/msgarea.ctl
chmod 1777 out
