# The BBS's file, another user's; the run is root's, as a system cron job's.
[ "$(id -u)" = 0 ] || exit 77
chown 4243:4242 msgarea.ctl
chmod 640 msgarea.ctl
