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
# The previous control file holds the same areas with the same texts, as
# after the night before, in a file an older version wrote: it is replaced,
# and no area is new or changed.
awk 'BEGIN {
  printf "%% This list was created by TARVELO 0.7 - echomail area list converter\r\n" > "msgarea.ctl"
  split("ALPHANET BETANET GAMMANET DELTANET", names, " ")
  split("Normal Privil Normal Normal", access, " ")
  for (g = 0; g < 4; g++) {
    printf "MsgDivisionBegin %s %s . %s\r\n", names[g + 1], access[g + 1], names[g + 1] > "msgarea.ctl"
    k = 0
    for (i = 1; i <= 24000; i++) {
      if (i % 4 != g) continue
      printf "Msgarea %s%02d\r\n        ACS       %s\r\n", substr("ABCD", g + 1, 1), ++k, access[g + 1] > "msgarea.ctl"
      printf "        Desc      Area number %d of the large set-up\r\n        Path      D:\\MSG\\A%06d\r\n", i, i > "msgarea.ctl"
      printf "        Tag       AREA.%06d\r\nEnd Msgarea\r\n", i > "msgarea.ctl"
    }
    printf "MsgDivisionEnd\r\n" > "msgarea.ctl"
  }
}'
