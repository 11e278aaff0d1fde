#!/usr/bin/env bash
# Installs the Debian packages that the tests need and this machine lacks:
# as root with apt-get, else through sudo; when neither can, one line names
# them and the script fails. The tests' configure step runs it, so the
# README's test command (and .ci/run, which runs that command) installs
# what is missing first; this is the one list of them.
set -u

packages=(cmake g++ make libgtest-dev libtomlplusplus-dev strace procps clang
          libclang-rt-14-dev cppcheck clang-tidy groff-base lintian dpkg-dev
          systemd man-db logrotate libdtl-dev)

if ! command -v dpkg >/dev/null 2>&1; then
  echo "The tests need these Debian packages (or their like): ${packages[*]}" >&2
  exit 0
fi
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" 2>/dev/null | grep -qx 'Status: install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install() {
  "$@" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
    "$@" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
      --no-install-recommends "${missing[@]}"
}
if [ "$(id -u)" = 0 ]; then
  echo "Installing the packages the tests need: ${missing[*]}" >&2
  install && exit 0
elif command -v sudo >/dev/null 2>&1; then
  echo "Installing the packages the tests need, through sudo: ${missing[*]}" >&2
  install sudo && exit 0
fi
echo "Install these Debian packages for the tests: ${missing[*]}" >&2
exit 1
