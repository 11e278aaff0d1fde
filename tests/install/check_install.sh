#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what lands there:
# check_install.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/tarvelo bin/tarvelo-os2 bin/tarvelo-dos share/man/man1/tarvelo.1.gz \
         share/man/man1/tarvelo-os2.1.gz share/man/man1/tarvelo-dos.1.gz \
         share/doc/tarvelo/copyright share/doc/tarvelo/changelog.gz \
         share/doc/tarvelo/examples/husky/tarvelo.cfg \
         share/doc/tarvelo/examples/husky/config \
         share/doc/tarvelo/examples/husky/areas; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for exe in tarvelo tarvelo-os2 tarvelo-dos; do
  [ -x "$prefix/bin/$exe" ] || { echo "not executable: bin/$exe"; exit 1; }
done

# The manual page renders without a single warning.
warnings=$(zcat "$prefix/share/man/man1/tarvelo.1.gz" | groff -ww -man -z 2>&1)
[ -z "$warnings" ] || { echo "groff warns:"; echo "$warnings"; exit 1; }
# Its other names lead to it.
for name in tarvelo-os2 tarvelo-dos; do
  [ "$(readlink "$prefix/share/man/man1/$name.1.gz")" = tarvelo.1.gz ] ||
    { echo "$name.1.gz does not lead to tarvelo.1.gz"; exit 1; }
done

# The installed Unix build runs and ends its console lines in LF alone; no
# argument is a usage error (exit 2), as with any Unix tool.
set +e
"$prefix/bin/tarvelo" </dev/null >"$prefix/usage" 2>&1
code=$?
set -e
err=$(od -An -c "$prefix/usage" | tr -s ' ')
usage=$(printf "Usage: tarvelo [OPTION]... CONFIG\nTry 'tarvelo --help' for more information.\n" |
        od -An -c | tr -s ' ')
[ "$err" = "$usage" ] || { echo "usage lines differ: $err"; exit 1; }
[ "$code" = 2 ] || { echo "without argument: exit $code"; exit 1; }

# The example set-up for the fork runs as its crontab line runs it, in a
# scratch tree in place of /var/max.
examples=$prefix/share/doc/tarvelo/examples
for f in tarvelo.cfg areas.bbs squish.cfg fork/README fork/tarvelo.cfg \
         fork/sqafix.cfg fork/squish.cfg fork/crontab systemd/README \
         systemd/tarvelo.service systemd/tarvelo.timer systemd/tarvelo.path \
         logrotate/tarvelo; do
  [ -f "$examples/$f" ] || { echo "not installed: examples/$f"; exit 1; }
done
board=$prefix/board
mkdir -p "$board/etc" "$board/config/areas/msg" "$board/log"
for f in tarvelo.cfg sqafix.cfg squish.cfg; do
  sed "s|/var/max|$board|g" "$examples/fork/$f" > "$board/etc/$f"
done
# The manual page's EXAMPLES shows that nightly line as the set-up ships it.
cron=$(grep '^30 4 ' "$examples/fork/crontab")
zcat "$prefix/share/man/man1/tarvelo.1.gz" | groff -man -Tascii -P-cbou 2>/dev/null |
  sed -n '/^EXAMPLES/,$p' | grep -qF -- "$cron" ||
  { echo "the manual page's EXAMPLES lacks the fork's crontab line"; exit 1; }
line=$(sed -n 's|^30 4 \* \* \*  ||p' "$examples/fork/crontab")
line=${line//\/var\/max/$board}
line=${line//tarvelo etc/$prefix\/bin\/tarvelo etc}
said=$(sh -c "$line")
[ -z "$said" ] || { echo "the crontab line says: $said"; exit 1; }
grep -qx 'Written: 5 areas in 2 divisions, 0 skipped, 5 new, 0 gone, 0 changed' \
  "$board/log/tarvelo.log" ||
  { echo "the example's log:"; cat "$board/log/tarvelo.log"; exit 1; }
[ "$(grep -c '^\[\[area\]\]$' "$board/config/areas/msg/areas.toml")" = 5 ] ||
  { echo "the example's areas.toml:"; cat "$board/config/areas/msg/areas.toml"; exit 1; }
echo "installed and checked in $prefix"
