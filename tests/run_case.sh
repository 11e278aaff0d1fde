#!/usr/bin/env bash
# Runs one end-to-end case: run_case.sh EXECUTABLE BUILD CASE_DIR
#
# A case folder holds:
#   input/             the files the run finds in its working folder
#   args               the command-line words (optional; none when absent)
#   stdin              what the run reads as standard input (optional)
#   setup.sh           prepares the working folder (optional; exit 77 skips)
#   limits             shell lines run just before the program (ulimit, trap,
#                      or a `runner` command that starts it; exit 77 skips)
#   as_nobody          run as an unprivileged user when run as root
#   verify.sh          further checks in the working folder after the run
#                      (EXE names the executable, BUILD the build)
#   verified           the files, one per line, that verify.sh checks itself
#                      (an output too large to keep, held to another run's)
#   variants           one word per line: the case is run once for each, with
#                      CASE_VARIANT set to it (a table of faults alike)
#   expected/          stderr, stdout, exit, and files/ with every file the
#                      run must leave (compared byte for byte; @VERSION@ is
#                      the build's version, @FOLDER@ the run's folder)
#   expected_BUILD/    the same, for what one build does differently (dos,
#                      os2, unix; unix falls back on os2, with LF line ends)
#   expected_VARIANT/  stderr, stdout, exit or files/ of one variant, before
#                      all others
#   expected_VARIANT_BUILD/  the same, for what one build does differently
#                      in that variant (before expected_VARIANT/)
#   nights/N/          a later night over the same board, run after the one
#                      before it (N in numeric order) in the same working
#                      folder: its input/ files are put there first, and it
#                      has args, stdin, limits and expected*/ of its own as
#                      above (args falls back on the case's)
# Whatever the run leaves behind that no files/ folder names fails the case
# (a file, a link or a directory; a directory that holds a named file
# excepted), and so does a file the run finds (from input/ or made by
# setup.sh, or left by an earlier night) that it changes or removes, unless a files/ folder or verified
# names it. A file named in files/ that is as the run found it is compared
# byte for byte, line ends and all, in every build.
set -u
exe=$(realpath "$1") build=$2 case_dir=$(realpath "$3")
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-case.XXXXXX")
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work" "$work.bin" "$work.out" "$work.err" "$work.want"' EXIT
chmod 755 "$work"
# The run starts a copy of the executable that every user may reach: a case
# that runs as another user must not depend on where the checkout lies (a
# clone in root's home, or in a `mktemp -d` folder, is closed to others).
mkdir -m 755 "$work.bin"
cp "$exe" "$work.bin/" && exe=$work.bin/$(basename "$exe")
chmod 755 "$exe"
[ -d "$case_dir/input" ] && cp -R "$case_dir/input/." "$work/"

if [ -f "$case_dir/setup.sh" ]; then
  (cd "$work" && CASE_DIR="$case_dir" BUILD="$build" bash "$case_dir/setup.sh")
  rc=$?
  [ $rc -eq 77 ] && { echo "skipped by setup"; exit 77; }
  [ $rc -eq 0 ] || { echo "setup failed: $rc"; exit 1; }
fi

# One night: the run in the working folder as $night_dir describes it, and
# its comparisons (the body is left at the margin it had before nights).
run_night() {
args=()
args_file=$night_dir/args
[ -f "$args_file" ] || args_file=$case_dir/args
[ -f "$args_file" ] && read -r -a args < "$args_file"
stdin=/dev/null
[ -f "$night_dir/stdin" ] && stdin="$night_dir/stdin"

before=$(cd "$work" && find . -mindepth 1 | LC_ALL=C sort)
# The files as the run finds them: those of input/, as setup.sh left them,
# and those it made.
declare -A input_sums=()
while IFS= read -r -d '' f; do
  rel=${f#./}
  input_sums["$rel"]=$(cd "$work" && cksum < "$rel" 2>&1)
done < <(cd "$work" && find . -type f -print0)
runner=()
if [ -f "$case_dir/as_nobody" ] && [ "$(id -u)" = 0 ]; then
  chmod 777 "$work"
  runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
out=$work.out err=$work.err
# A limits file that exits 77 skips the case; it may leave no descriptor to
# say so with, so its shell tells this one by a signal.
skipped_by_limits=
trap 'skipped_by_limits=1' USR1
(
  cd "$work" || exit 99
  trap '[ $? -eq 77 ] && kill -USR1 $$' EXIT
  [ -f "$night_dir/limits" ] && . "$night_dir/limits"
  trap - EXIT
  exec "${runner[@]}" "$exe" "${args[@]}"
) < "$stdin" > "$out" 2> "$err"
code=$?
if [ -n "$skipped_by_limits" ]; then
  echo "skipped by limits"
  exit 77
fi

# For a developer who reads a case's new output against its expected files:
# TARVELO_CASE_ACTUAL=DIR keeps what the run gave in DIR (stderr, stdout,
# exit, and the working folder in files/; a later night's in nights/N/).
if [ -n "${TARVELO_CASE_ACTUAL:-}" ]; then
  actual=$TARVELO_CASE_ACTUAL${night:+/nights/$night}
  mkdir -p "$actual/files"
  cp "$err" "$actual/stderr"
  cp "$out" "$actual/stdout"
  echo "$code" > "$actual/exit"
  cp -R "$work/." "$actual/files/" 2>/dev/null
fi

# The Unix build does what the OS/2 build does, with LF alone where the
# others end a line in CR LF: without a file of its own, it is held to the
# OS/2 build's (or the shared) file with every CR LF made LF.
like=$build
[ "$build" = unix ] && like=os2

# The expected file for NAME: the variant's or the build's own when there
# is one.
expected() {
  if [ -n "${CASE_VARIANT:-}" ] &&
     [ -e "$night_dir/expected_${CASE_VARIANT}_$build/$1" ]; then
    echo "$night_dir/expected_${CASE_VARIANT}_$build/$1"
  elif [ -n "${CASE_VARIANT:-}" ] && [ -e "$night_dir/expected_$CASE_VARIANT/$1" ]; then
    echo "$night_dir/expected_$CASE_VARIANT/$1"
  elif [ -e "$night_dir/expected_$build/$1" ]; then echo "$night_dir/expected_$build/$1"
  elif [ -e "$night_dir/expected_$like/$1" ]; then echo "$night_dir/expected_$like/$1"
  elif [ -e "$night_dir/expected/$1" ]; then echo "$night_dir/expected/$1"
  fi
}

# Expected files write the header's version as @VERSION@, and the folder
# the run works in (which a relative name is resolved against) as @FOLDER@.
case $build in
  dos) version=0.6g ;;
  *) version=0.7a ;;
esac
folder=$(cd "$work" && pwd -P)
compare() {  # label, expected file (may be empty: must be empty), actual,
             # "as-is" for a file the run must leave as it was
  local want=$2
  [ -n "$want" ] || want=/dev/null
  local edit="s/@VERSION@/$version/g; s|@FOLDER@|$folder|g"
  if [ "$build" = unix ] && [ "${4:-}" != as-is ] &&
     [[ $want != "$night_dir/expected_unix/"* ]] &&
     [[ $want != "$night_dir/expected_"*"_unix/"* ]]; then
    edit="$edit; s/\r\$//"
  fi
  sed "$edit" "$want" > "$work.want"
  want=$work.want
  if ! cmp -s "$want" "$3"; then
    echo "--- ${night_label}$1 differs (expected | actual):"
    diff <(od -An -c "$want") <(od -An -c "$3") | head -40
    failed=1
  fi
}

compare stderr "$(expected stderr)" "$err"
compare stdout "$(expected stdout)" "$out"
want_code=0
[ -n "$(expected exit)" ] && want_code=$(cat "$(expected exit)")
if [ "$code" != "$want_code" ]; then
  echo "--- ${night_label}exit code $code, expected $want_code"
  failed=1
fi

# Every expected file, with the build's own overriding the shared one, and
# the variant's overriding both, as expected() chooses.
declare -A wanted=()
dirs=("$night_dir/expected/files" "$night_dir/expected_$like/files"
      "$night_dir/expected_$build/files")
[ -n "${CASE_VARIANT:-}" ] &&
  dirs+=("$night_dir/expected_$CASE_VARIANT/files"
         "$night_dir/expected_${CASE_VARIANT}_$build/files")
for dir in "${dirs[@]}"; do
  [ -d "$dir" ] || continue
  while IFS= read -r -d '' f; do
    wanted["${f#"$dir"/}"]="$f"
  done < <(find "$dir" -type f -print0)
done
# The files verify.sh answers for.
declare -A verified=()
if [ -f "$case_dir/verified" ]; then
  while IFS= read -r rel; do
    [ -n "$rel" ] && verified["$rel"]=1
  done < "$case_dir/verified"
fi

for rel in "${!wanted[@]}"; do
  if [ -f "$work/$rel" ]; then
    mode=
    [ -n "${input_sums[$rel]+x}" ] &&
      [ "$(cksum < "${wanted[$rel]}")" = "${input_sums[$rel]}" ] && mode=as-is
    compare "file $rel" "${wanted[$rel]}" "$work/$rel" $mode
  else
    echo "--- ${night_label}file $rel was not written"
    failed=1
  fi
done
# What the run may leave: the named files and the directories that hold
# them.
declare -A allowed=()
for rel in "${!wanted[@]}" "${!verified[@]}"; do
  while [ -n "$rel" ]; do
    allowed["$rel"]=1
    [[ $rel == */* ]] && rel=${rel%/*} || rel=
  done
done
declare -A found=()
while IFS= read -r f; do
  found["$f"]=1
done <<<"$before"
while IFS= read -r -d '' f; do
  rel=${f#./}
  if [ -z "${found[$f]+x}" ] && [ -z "${allowed[$rel]+x}" ]; then
    echo "--- ${night_label}the run left what it should not have: $rel"
    failed=1
  fi
done < <(cd "$work" && find . -mindepth 1 -print0)

for rel in "${!input_sums[@]}"; do
  [ -z "${wanted[$rel]+x}" ] && [ -z "${verified[$rel]+x}" ] || continue
  if [ ! -f "$work/$rel" ]; then
    echo "--- ${night_label}the run removed the input file $rel"
    failed=1
  elif [ "$(cksum < "$work/$rel" 2>&1)" != "${input_sums[$rel]}" ]; then
    echo "--- ${night_label}the run changed the input file $rel"
    failed=1
  fi
done

}

failed=0
night_dir=$case_dir night_label= night=
run_night
if [ -d "$case_dir/nights" ]; then
  while IFS= read -r night; do
    night_dir=$case_dir/nights/$night night_label="night $night: "
    [ -d "$night_dir/input" ] && cp -R "$night_dir/input/." "$work/"
    run_night
  done < <(ls "$case_dir/nights" | sort -n)
fi

if [ -f "$case_dir/verify.sh" ] &&
   ! (cd "$work" && EXE="$exe" BUILD="$build" bash "$case_dir/verify.sh"); then
  echo "--- verify.sh failed"
  failed=1
fi

rm -f "$out" "$err" "$work.want"
exit $failed
