#!/usr/bin/env bash
# A whole run on a set-up large enough for every phase to use its threads,
# under ThreadSanitizer: large_run.sh GENERATOR EXECUTABLE
# Fails on a finding of the sanitizer, or when the run does not end well.
set -eu
generator=$1 exe=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-threads.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$generator" "$work" 120000 12
cd "$work"
TSAN_OPTIONS="halt_on_error=1 exitcode=66" "$exe" tarvelo.cfg 2>console.txt ||
  { echo "exit $?"; tail -30 console.txt; exit 1; }
grep -q '^% This list was created by TARVELO' msgarea.ctl
# The same set-up as the fork's areas.toml, read back and merged.
sed -i 's/msgarea.ctl/areas.toml/' tarvelo.cfg
TSAN_OPTIONS="halt_on_error=1 exitcode=66" "$exe" tarvelo.cfg 2>console.txt ||
  { echo "exit $?"; tail -30 console.txt; exit 1; }
TSAN_OPTIONS="halt_on_error=1 exitcode=66" "$exe" tarvelo.cfg 2>console.txt ||
  { echo "exit $?"; tail -30 console.txt; exit 1; }
grep -c '^\[\[area\]\]' areas.toml
echo "large run checked"
