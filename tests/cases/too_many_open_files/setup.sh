# A sanitized executable loads shared libraries, which needs a descriptor.
[ -z "${TARVELO_SANITIZED:-}" ] || exit 77
