# Sanitizers reserve far more address space than the limit leaves.
[ -z "${TARVELO_SANITIZED:-}" ] || exit 77
# 200,000 areas: far more than 4 MB of memory holds.
awk 'BEGIN { for (i = 1; i <= 200000; i++)
  printf "ECHOAREA AREA.NUMBER.%06d A \"An area description of forty characters.\"\r\n", i }' > areas.bbs
