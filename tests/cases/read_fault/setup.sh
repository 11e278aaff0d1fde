# The madvise calls are delayed: a sanitizer makes a great many of its own.
[ -z "${TARVELO_SANITIZED:-}" ] || exit 77
