# --max-gone is the Unix build's; the others read it as a file name.
[ "$BUILD" = unix ] || exit 77
