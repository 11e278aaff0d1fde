#!/usr/bin/env bash
# run_case.sh must fail a case whose run does what the case does not name,
# and skip one whose limits cannot be had: faulty_cases.sh EXECUTABLE
#
# Each row takes keeps_permissions, changes it, and names the line that
# run_case.sh must fail it with ("skipped": it must skip it instead).
set -u
exe=$1 here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-harness.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Writes a runner that does $1 once the program has ended.
leaving() {
  printf 'runner=(bash -c '\''"$@"; s=$?; %s; exit $s'\'' run)\n' "$1"
}

failed=0
row() {  # label, expected line, shell lines that change the case in "$c"
  local label=$1 want=$2 c=$scratch/$1
  mkdir "$c" && cp -R "$here/../cases/keeps_permissions/." "$c/"
  (cd "$c" && eval "$3")
  local said code
  said=$(CASE_VARIANT=${variant:-} bash "$here/../run_case.sh" "$exe" os2 "$c")
  code=$?
  if [ "$want" = skipped ]; then
    [ $code = 77 ] && return
    echo "$label: not skipped (exit $code):"
  elif [ $code = 0 ]; then
    echo "$label: passed"
  elif grep -qx -- "$want" <<<"$said"; then
    return
  else
    echo "$label: failed for another reason:"
  fi
  echo "$said"
  failed=1
}

# The run replaces input/msgarea.ctl, which nothing names.
row changed_input "--- the run changed the input file msgarea.ctl" \
  'rm -r expected/files verify.sh'
# A variant's own control file, which the run does not write.
variant=other row variant_file "--- file msgarea.ctl differs (expected | actual):" \
  'echo other > variants && mkdir -p expected_other/files &&
   echo "not this" > expected_other/files/msgarea.ctl'
row left_link "--- the run left what it should not have: msgarea.ctl.tmp" \
  "leaving 'ln -s msgarea.ctl msgarea.ctl.tmp' > limits"
row left_directory "--- the run left what it should not have: msgarea.ctl.tmp" \
  "leaving 'mkdir msgarea.ctl.tmp' > limits"
row limits_skip skipped 'echo "exit 77" > limits'
[ $failed = 0 ] && echo "every faulty case failed as it should"
exit $failed
