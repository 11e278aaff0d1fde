# The list was written long before the run: a rewrite gives it a new time.
touch -d '2020-01-01 00:00' areas.bbs
# The directory takes no new files, but the control file itself is
# writable: it is written in place, and gets its previous bytes back.
chmod 666 out/msgarea.ctl
chmod 555 out
