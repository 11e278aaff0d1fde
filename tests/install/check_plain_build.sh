#!/usr/bin/env bash
# Builds and installs the program the usual ways on what a fresh machine
# has, CMake and a compiler: check_plain_build.sh SOURCE_DIR
# One copy of the source is configured with the tests' packages hidden from
# CMake, built and installed plainly (into DESTDIR); another runs the
# README's demo command and then its install command.
set -eu
src=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-plain.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "$@"; exit 1; }
copy() {
  mkdir "$1"
  tar -C "$src" --exclude=./build --exclude='./build-*' --exclude=./.git \
    -cf - . | tar -C "$1" -xf -
}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

# What an install holds, under `prefix`.
check_installed() {
  local prefix=$1 f
  for f in bin/tarvelo bin/tarvelo-os2 bin/tarvelo-dos \
           share/man/man1/tarvelo.1.gz share/doc/tarvelo/copyright \
           share/doc/tarvelo/examples/fork/crontab \
           share/doc/tarvelo/examples/systemd/tarvelo.service \
           share/doc/tarvelo/examples/systemd/tarvelo.timer \
           share/doc/tarvelo/examples/systemd/tarvelo.path \
           share/doc/tarvelo/examples/logrotate/tarvelo; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
  done
  set +e
  said=$("$prefix/bin/tarvelo" 2>&1 </dev/null)
  code=$?
  set -e
  [ $code -eq 2 ] && [ "$said" = "Usage: tarvelo [OPTION]... CONFIG
Try 'tarvelo --help' for more information." ] ||
    fail "the installed tarvelo without argument: exit $code, $said"
}

copy "$work/plain"
cd "$work/plain"
# The diff library's headers are hidden too, as /usr/include holds them.
said=$(cmake -B build -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
       -DCMAKE_DISABLE_FIND_PACKAGE_tomlplusplus=ON \
       -DCMAKE_IGNORE_PATH=/usr/include 2>&1) ||
  fail "cmake -B build fails: $said"
why="-- The tests are not built: GoogleTest and toml++ not found"
why+=" (cmake --workflow --preset test installs what they need and runs them)"
grep -qxF -- "$why" <<<"$said" ||
  fail "cmake -B build does not say why the tests are not built: $said"
grep -qxF -- "-- --diff is left out: the diff library's headers (dtl/dtl.hpp, Debian package libdtl-dev) were not found" <<<"$said" ||
  fail "cmake -B build does not say that --diff is left out: $said"
said=$(cmake --build build 2>&1) || fail "cmake --build build fails: $said"
DESTDIR=$work/root cmake --install build >/dev/null
check_installed "$work/root/usr/local"
# Such a build says so when --diff is asked for, and writes nothing.
set +e
said=$("$work/root/usr/local/bin/tarvelo" --diff none.cfg 2>&1 </dev/null)
code=$?
set -e
[ $code -eq 2 ] && [ "$said" = "tarvelo: --diff is left out of this build; build it with the diff library's headers installed (Debian: libdtl-dev)" ] ||
  fail "--diff in a build without the diff library: exit $code, $said"

copy "$work/readme"
cd "$work/readme"
said=$(cmake --workflow --preset demo 2>&1) ||
  fail "cmake --workflow --preset demo fails: $said"
# The Unix build's run: its log, then a control file of LF line ends.
demo=$work/readme/build/demo
grep -qx -- "--- $demo/tarvelo.log:" <<<"$said" ||
  fail "the demo shows no log: $said"
grep -qx 'Written: 17 areas in 3 divisions, 3 skipped, 17 new, 0 gone, 0 changed' \
  "$demo/tarvelo.log" || fail "the demo's log: $(cat "$demo/tarvelo.log")"
grep -qx 'GER.OLD Skipped ! (not in the tosser'"'"'s configuration)' \
  <<<"$said" || fail "the demo shows no skipped area's reason: $said"
[ "$(grep -v '^\[' <<<"$said" | tail -n 1)" = MsgDivisionEnd ] ||
  fail "the demo does not end with the control file: $said"
! grep -q $'\r' "$demo/msgarea.ctl" || fail "the demo's file has CR line ends"
cmake --install build --prefix "$work/prefix" >/dev/null
check_installed "$work/prefix"
echo "built and installed plainly in $work"
