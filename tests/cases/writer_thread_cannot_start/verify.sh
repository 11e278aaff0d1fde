# The control file, byte for byte: the areas setup.sh made, written out
# here in the file's form, with the build's version and line end.
want=$(mktemp)
trap 'rm -f "$want"' EXIT
end='\r\n' version=0.7a
[ "$BUILD" = unix ] && end='\n'
[ "$BUILD" = dos ] && version=0.6g
awk -v e="$end" -v v="$version" 'BEGIN {
  printf "%% This list was created by TARVELO %s - echomail area list converter%s%s%s%s", v, e, e, e, e
  split("ALPHANET BETANET GAMMANET DELTANET", net, " ")
  split("Alpha Beta Gamma Delta", box, " ")
  for (g = 1; g <= 4; g++) {
    letter = substr("ABCD", g, 1)
    access = g == 2 ? "Privil" : "Normal"
    style = g == 2 ? "Squish Echo Pub HiBit" : "Squish Echo Pub "
    if (g > 1) printf "%s%s%s", e, e, e
    printf "MsgDivisionBegin %s %s . %s%s%s", net[g], access, net[g], e, e
    # Area i belongs to the group of i % 4 + 1 (A holds 4, 8, ...).
    for (n = 1; n <= 6000; n++) {
      i = 4 * (n - 1) + (g == 1 ? 4 : g - 1)
      printf "Msgarea %s%02d%s        ACS       %s%s", letter, n, e, access, e
      printf "        Desc      Area number %d of the large set-up%s", i, e
      printf "        Path      D:\\MSG\\A%06d%s", i, e
      printf "        Origin    9:999/1 9:999/1 %s Example Mailbox%s", box[g], e
      printf "        Tag       AREA.%06d%s", i, e
      printf "        Style     %s%sEnd Msgarea%s%s", style, e, e, e
    }
    printf "MsgDivisionEnd%s", e
  }
}' > "$want"
cmp "$want" msgarea.ctl || { echo "msgarea.ctl differs from the areas of the set-up"; exit 1; }
