# The system calls are counted: a sanitizer's own would shift them.
[ -z "${TARVELO_SANITIZED:-}" ] || exit 77
