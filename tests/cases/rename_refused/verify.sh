# The file was written where it is, not replaced by another.
[ "$(stat -c %i msgarea.ctl)" = "$(cat "$PWD.inode")" ] ||
  { echo "msgarea.ctl is another file"; exit 1; }
rm -f "$PWD.inode"
