# The Unix build leaves the file as it was: the same inode, the same time,
# and no file beside it.
[ "$BUILD" = unix ] || exit 0
[ "$(stat -c '%i %Y' out/msgarea.ctl)" = "$(cat before)" ] ||
  { echo "out/msgarea.ctl was rewritten: $(stat -c '%i %Y' out/msgarea.ctl), before $(cat before)"; exit 1; }
[ "$(ls -A out)" = msgarea.ctl ] || { echo "left in out/: $(ls -A out)"; exit 1; }
