# Sanitizers reserve far more address space than the limit leaves.
[ -z "${TARVELO_SANITIZED:-}" ] || exit 77
# The limits need room to raise the stack size, and two CPUs for threads.
[ "$(ulimit -Hs)" = unlimited ] || exit 77
[ "$(nproc)" -ge 2 ] || exit 77
# 24,000 areas: a control file of more than 4 MB, which is rendered on
# worker threads while a thread of its own writes it. Four groups of 6,000
# areas each, so that no two areas share a name.
awk 'BEGIN {
  printf "Address 9:999/1\r\n" > "squish.cfg"
  for (i = 1; i <= 24000; i++) {
    g = substr("ABCD", i % 4 + 1, 1)
    printf "ECHOAREA AREA.%06d %s \"Area number %d of the large set-up\"\r\n", i, g, i > "areas.bbs"
    printf "EchoArea AREA.%06d D:\\MSG\\A%06d -$\r\n", i, i > "squish.cfg"
  }
}'
# The previous control file holds the same areas, as after the night before.
awk 'BEGIN {
  printf "%% This list was created by TARVELO 0.7a\r\n" > "msgarea.ctl"
  for (i = 1; i <= 24000; i++) {
    printf "Msgarea X%05d\r\n        Tag       AREA.%06d\r\nEnd Msgarea\r\n", i, i > "msgarea.ctl"
  }
}'
