# Sanitizers reserve far more address space than the limit leaves.
[ -z "${TARVELO_SANITIZED:-}" ] || exit 77
# 1,000 included files of 20 areas each, one area of every group in each;
# and the control file of the night before with the same areas and texts,
# so that none of them is new or changed.
mkdir inc
awk 'BEGIN {
  printf "%% This list was created by TARVELO 0.7a\r\n" > "msgarea.ctl"
  for (f = 1; f <= 1000; f++) {
    printf "Include inc/f%04d.cfg\r\n", f > "squish.cfg"
    for (i = 0; i < 20; i++) {
      tag = sprintf("AREA.%04d.%02d", f, i)
      printf "ECHOAREA %s %c \"Area %d of file %d\"\r\n", tag, 65 + i, i, f > "areas.bbs"
      area[i, f] = sprintf("Msgarea %c%02d\r\n        ACS       Normal\r\n        Desc      Area %d of file %d\r\n        Path      /msg/f%04d/a%02d\r\n        Tag       %s\r\n", 65 + i, f, i, f, f, i, tag)
      line = sprintf("EchoArea %s /msg/f%04d/a%02d -$\r\n", tag, f, i)
      printf "%s", line > sprintf("inc/f%04d.cfg", f)
    }
    close(sprintf("inc/f%04d.cfg", f))
  }
  for (i = 0; i < 20; i++) {
    printf "MsgDivisionBegin Gruppe%c Normal . Gruppe%c\r\n", 65 + i, 65 + i > "msgarea.ctl"
    for (f = 1; f <= 1000; f++) printf "%s", area[i, f] > "msgarea.ctl"
    printf "MsgDivisionEnd\r\n" > "msgarea.ctl"
  }
}'
