#!/usr/bin/env bash
# run_case.sh must fail a case whose run overwrites one of its input files
# that expected/files does not name: changed_input.sh EXECUTABLE
set -u
exe=$1 here=$(dirname "$(realpath "$0")")
case_dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-harness.XXXXXX")
trap 'rm -rf "$case_dir"' EXIT
# keeps_permissions without the control file it expects: the run replaces
# input/msgarea.ctl, which nothing names.
cp -R "$here/../cases/keeps_permissions/." "$case_dir/"
rm -r "$case_dir/expected/files" "$case_dir/verify.sh"
said=$(bash "$here/../run_case.sh" "$exe" os2 "$case_dir") &&
  { echo "run_case.sh passed a case whose run changed an input file"; exit 1; }
grep -qx -- "--- the run changed the input file msgarea.ctl" <<<"$said" ||
  { echo "run_case.sh failed for another reason:"; echo "$said"; exit 1; }
echo "changed input noticed"
