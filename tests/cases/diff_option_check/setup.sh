# --diff is an option of the Unix build alone.
[ "$BUILD" = unix ] || exit 77
