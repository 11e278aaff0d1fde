# Sanitizers reserve far more address space than the limit leaves.
[ -z "${TARVELO_SANITIZED:-}" ] || exit 77
# A device of zeros of the case's own: only root may make one.
[ "$(id -u)" = 0 ] || exit 77
mknod zero c 1 5
