# A shared directory (mode 1777) holding a control file that belongs to
# root and that every user may write: the run, as another user, may make a
# new file there but not rename it over root's.
[ "$(id -u)" = 0 ] || exit 77
chmod 666 out/msgarea.ctl
chmod 1777 out
