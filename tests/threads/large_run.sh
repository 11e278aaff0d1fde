#!/usr/bin/env bash
# A whole run on a set-up large enough for every phase to use its threads,
# under ThreadSanitizer: large_run.sh GENERATOR EXECUTABLE
# Fails on a finding of the sanitizer, when the run does not end well, or
# when its files and console differ from those of the same run on one CPU
# (which the program runs without any thread of its own).
set -eu
generator=$1 exe=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-threads.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/threads"
"$generator" "$work/threads" 120000 12
cp -R "$work/threads" "$work/one"
# The same areas as a Husky board's fidoconfig.
mkdir "$work/husky-threads"
"$generator" "$work/husky-threads" 120000 12 1 fidoconfig
cp -R "$work/husky-threads" "$work/husky-one"

# Runs the set-up in folder $1 (with `taskset -c 0` when $2 is "one").
run() {
  local pin=()
  [ "$2" = one ] && pin=(taskset -c 0)
  (cd "$1" && TSAN_OPTIONS="halt_on_error=1 exitcode=66" \
     "${pin[@]}" "$exe" tarvelo.cfg 2>>console.txt) ||
    { echo "exit $? in $1"; tail -30 "$1/console.txt"; exit 1; }
}

# The control file, twice, so that the second run reads the first one's as
# the file it replaces; then the same set-up as the fork's areas.toml,
# written and then read back and merged.
for folder in threads one; do
  run "$work/$folder" "$folder"
  run "$work/$folder" "$folder"
  sed -i 's/msgarea.ctl/areas.toml/' "$work/$folder/tarvelo.cfg"
  run "$work/$folder" "$folder"
  run "$work/$folder" "$folder"
done
for folder in husky-threads husky-one; do
  run "$work/$folder" "${folder#husky-}"
done
grep -q '^% This list was created by TARVELO' "$work/threads/msgarea.ctl"
grep -q '^Msgarea ' "$work/husky-threads/msgarea.ctl"
grep -c '^\[\[area\]\]' "$work/threads/areas.toml"
for file in msgarea.ctl areas.toml console.txt; do
  cmp "$work/threads/$file" "$work/one/$file" ||
    { echo "$file differs from the one-CPU run's"; exit 1; }
done
for file in msgarea.ctl console.txt; do
  cmp "$work/husky-threads/$file" "$work/husky-one/$file" ||
    { echo "the fidoconfig's $file differs from the one-CPU run's"; exit 1; }
done
echo "large run checked against one CPU"
