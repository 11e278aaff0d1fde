#!/usr/bin/env bash
# Runs the README's worked example as it stands and holds the README to what
# the Unix build prints and writes: readme_example.sh README TARVELO
# The section's fenced blocks are, in order, tarvelo.cfg, areas.bbs,
# squish.cfg, the console and msgarea.ctl.
set -eu
readme=$1 exe=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
awk -v dir="$work" '
  /^## / { inside = ($0 == "## A worked example") }
  inside && /^```$/ { if (out) { close(out); out = "" } else out = dir "/block" ++n; next }
  out { print > out }
' "$readme"
for n in 1 2 3 4 5; do
  [ -f "$work/block$n" ] || { echo "the worked example has no block $n"; exit 1; }
done
mkdir "$work/run"
cp "$work/block1" "$work/run/tarvelo.cfg"
cp "$work/block2" "$work/run/areas.bbs"
cp "$work/block3" "$work/run/squish.cfg"
set +e
(cd "$work/run" && "$exe" tarvelo.cfg 2>"$work/console" </dev/null)
code=$?
set -e
[ $code -eq 0 ] || { echo "the worked example ends with exit code $code"; exit 1; }
diff -u "$work/block4" "$work/console" ||
  { echo "the README's console differs from the run's"; exit 1; }
diff -u "$work/block5" "$work/run/msgarea.ctl" ||
  { echo "the README's msgarea.ctl differs from the run's"; exit 1; }
echo "the README's worked example holds"
