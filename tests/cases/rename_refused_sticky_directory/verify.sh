# The file is still root's own, with its mode, written where it is.
[ "$(stat -c %u:%a out/msgarea.ctl)" = 0:266 ] ||
  { echo "out/msgarea.ctl was replaced: $(stat -c %u:%a out/msgarea.ctl)"; exit 1; }
