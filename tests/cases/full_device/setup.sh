# A full device of the case's own: only root may make one.
[ "$(id -u)" = 0 ] || exit 77
mknod full c 1 7
