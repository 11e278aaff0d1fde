# The BBS's file: another user's, of a group the run's user belongs to.
[ "$(id -u)" = 0 ] || exit 77
chown 4243:4242 msgarea.ctl
chmod 660 msgarea.ctl
chmod 777 .
