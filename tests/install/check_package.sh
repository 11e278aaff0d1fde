#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its fields and
# files: check_package.sh BUILD_DIR
set -eu
build=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/tarvelo_*.deb)

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvelo ] || { echo "package name $(field Package)"; exit 1; }
[ "$(field Version)" = 0.7a ] || { echo "version $(field Version)"; exit 1; }
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  { echo "architecture $(field Architecture)"; exit 1; }
# Static executables: nothing to depend on.
[ -z "$(field Depends)" ] || { echo "depends on $(field Depends)"; exit 1; }
field Description | grep -q 'message-area control file' ||
  { echo "description: $(field Description)"; exit 1; }

want="./usr/bin/tarvelo
./usr/bin/tarvelo-dos
./usr/bin/tarvelo-os2
./usr/share/man/man1/tarvelo-dos.1
./usr/share/man/man1/tarvelo-os2.1
./usr/share/man/man1/tarvelo.1"
got=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | LC_ALL=C sort)
[ "$got" = "$want" ] || { echo "package holds:"; echo "$got"; exit 1; }

# What it unpacks runs.
dpkg-deb -x "$deb" "$work/root"
set +e
"$work/root/usr/bin/tarvelo-os2" </dev/null 2>/dev/null
code=$?
set -e
[ $code -eq 1 ] || { echo "tarvelo-os2 without argument: exit $code"; exit 1; }
echo "package $(basename "$deb") checked"
