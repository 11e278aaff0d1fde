# The control file, byte for byte: the areas setup.sh made, written out
# here in the file's form, with the build's version and line end.
want=$(mktemp)
trap 'rm -f "$want"' EXIT
end='\r\n' version=0.7a
[ "$BUILD" = unix ] && end='\n'
[ "$BUILD" = dos ] && version=0.6g
awk -v e="$end" -v v="$version" 'BEGIN {
  printf "%% This list was created by TARVELO %s - echomail area list converter%s%s%s%s", v, e, e, e, e
  for (i = 0; i < 20; i++) {
    g = sprintf("%c", 65 + i)
    if (i) printf "%s%s%s", e, e, e
    printf "MsgDivisionBegin Gruppe%s Normal . Gruppe%s%s%s", g, g, e, e
    for (f = 1; f <= 1000; f++) {
      printf "Msgarea %s%02d%s        ACS       Normal%s", g, f, e, e
      printf "        Desc      Area %d of file %d%s", i, f, e
      printf "        Path      /msg/f%04d/a%02d%s", f, i, e
      printf "        Origin    2:2426/1200 2:2426/1200 Example Mailbox%s", e
      printf "        Tag       AREA.%04d.%02d%s", f, i, e
      printf "        Style     Squish Echo Pub %sEnd Msgarea%s%s", e, e, e
    }
    printf "MsgDivisionEnd%s", e
  }
}' > "$want"
cmp "$want" msgarea.ctl || { echo "msgarea.ctl differs from the areas of the included files"; exit 1; }
