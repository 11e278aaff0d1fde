# The file is still root's own, written where it is.
[ "$(stat -c %u:%a out/msgarea.ctl)" = 0:666 ] ||
  { echo "out/msgarea.ctl was replaced: $(stat -c %u:%a out/msgarea.ctl)"; exit 1; }
