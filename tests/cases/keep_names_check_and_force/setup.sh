# --check and --force are the Unix build's; the others read them as file
# names.
[ "$BUILD" = unix ] || exit 77
