#!/usr/bin/env bash
# Builds the Debian package with the "package" preset and checks its fields
# and files, then lintian's verdict: check_package.sh SOURCE_DIR
set -eu
src=$(realpath "$1")
cd "$src"
cmake --workflow --preset package >/dev/null
deb=$(ls "$src"/build-package/tarvelo_*.deb)
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvelo ] || { echo "package name $(field Package)"; exit 1; }
[ "$(field Version)" = 0.7a ] || { echo "version $(field Version)"; exit 1; }
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  { echo "architecture $(field Architecture)"; exit 1; }
# The executables link the C library and nothing else that is shared.
[[ "$(field Depends)" =~ ^libc6\ \(\>=\ [0-9.]+\)$ ]] ||
  { echo "depends on $(field Depends)"; exit 1; }
field Description | grep -q 'message-area control file' ||
  { echo "description: $(field Description)"; exit 1; }

want="./usr/bin/tarvelo
./usr/bin/tarvelo-dos
./usr/bin/tarvelo-os2
./usr/share/doc/tarvelo/changelog.gz
./usr/share/doc/tarvelo/copyright
$(cd "$src/examples" && find . -type f | LC_ALL=C sort |
  sed 's|^\./|./usr/share/doc/tarvelo/examples/|')
./usr/share/man/man1/tarvelo-dos.1.gz -> tarvelo.1.gz
./usr/share/man/man1/tarvelo-os2.1.gz -> tarvelo.1.gz
./usr/share/man/man1/tarvelo.1.gz"
got=$(dpkg-deb --contents "$deb" |
      awk '$1 !~ /^d/ {path = $6; for (i = 7; i <= NF; i++) path = path " " $i; print path}' |
      LC_ALL=C sort)
[ "$got" = "$want" ] || { echo "package holds:"; echo "$got"; exit 1; }

# What it unpacks runs.
dpkg-deb -x "$deb" "$work/root"
set +e
"$work/root/usr/bin/tarvelo-os2" </dev/null 2>/dev/null
code=$?
set -e
[ $code -eq 1 ] || { echo "tarvelo-os2 without argument: exit $code"; exit 1; }

# Debian's package checker finds no error and no warning.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'root privileges' >&2) ||
  { echo "lintian failed"; exit 1; }
echo "package $(basename "$deb") checked"
