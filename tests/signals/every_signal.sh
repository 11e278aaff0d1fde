#!/usr/bin/env bash
# Every signal that would end the process, sent while a run writes the
# control file: every_signal.sh EXECUTABLE BUILD
#
# Each signal comes once while the new file is in a temporary beside the
# old one (as the complete temporary is synced), and once while the file is
# written in place (as its second write is made, over the first part of the
# old text). Each must end the run as the signal does (exit status 128 plus
# its number; Ctrl-Break ends the DOS build with 255), with the old file as
# it was and no temporary left. SIGBUS, a mapped input that cannot be read,
# ends the run with the read error report (in the Unix build its line that
# the old file is left as it was) and 100 instead; SIGPIPE and SIGXFSZ are
# ignored and the run completes, with the new file in place.
set -u
exe=$(realpath "$1") build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-signals.XXXXXX")
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy of the executable that every user may reach.
cp "$exe" "$work/" && exe=$work/$(basename "$exe") && chmod 755 "$exe"

# An in-place write needs a directory that refuses new files to the user
# who runs it: root is refused nothing, so root runs it as nobody.
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

end=$'\r\n'
[ "$build" = unix ] && end=$'\n'
make_setup() {  # folder: a thousand areas, a control file of two writes
  mkdir -p "$1/out"
  (cd "$1" && awk -v e="$end" 'BEGIN {
    printf "SQAVERWPATH areas.bbs\r\nSQUISHPATH squish.cfg\r\n" > "tarvelo.cfg"
    printf "MSGAREACTL out/msgarea.ctl\r\nGROUPFLAG A\r\n" > "tarvelo.cfg"
    printf "GROUPACCESS Normal\r\nGROUPDESC ALPHANET\r\n" > "tarvelo.cfg"
    printf "Address 9:999/1\r\n" > "squish.cfg"
    for (i = 1; i <= 1000; i++) {
      printf "ECHOAREA AREA.%04d A \"Area %d\"\r\n", i, i > "areas.bbs"
      printf "EchoArea AREA.%04d D:\\MSG\\A%04d -$\r\n", i, i > "squish.cfg"
    }
    for (i = 1; i <= 4000; i++)
      printf "%% line %05d of the previous control file%s", i, e > "old.ctl"
  }')
  cp "$1/old.ctl" "$1/out/msgarea.ctl"
  chmod 777 "$1"
}

# The new file, as a run that no signal meets writes it.
make_setup "$work/unsignalled"
(cd "$work/unsignalled" && "$exe" tarvelo.cfg) </dev/null >/dev/null 2>&1 ||
  { echo "the run without a signal failed"; exit 1; }

signals=(HUP INT QUIT TERM USR1 USR2 ALRM VTALRM PROF XCPU IO PWR STKFLT
         34 64 BUS PIPE XFSZ)
# A sanitizer reports a fault of the code itself, with a status of its own.
[ -n "${TARVELO_SANITIZED:-}" ] || signals+=(SEGV ILL FPE ABRT TRAP SYS)

# LeakSanitizer cannot look at a process that strace traces.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failed=0
for form in temporary in-place; do
  for signal in "${signals[@]}"; do
    dir=$work/$form-$signal
    make_setup "$dir"
    runner=()
    if [ "$form" = in-place ]; then
      chmod 666 "$dir/out/msgarea.ctl"
      chmod 555 "$dir/out"
      runner=("${as_user[@]}")
      tracing=(-P "$dir/out/msgarea.ctl" -e trace=write
               -e "inject=write:signal=$signal:when=2")
    else
      tracing=(-e trace=fsync -e "inject=fsync:signal=$signal:when=1")
    fi
    # (The shell's own line on a child ended by a signal is not wanted.)
    { (cd "$dir" && ulimit -c 0 &&
       exec "${runner[@]}" strace -qq -o /dev/null "${tracing[@]}" \
         "$exe" tarvelo.cfg) </dev/null >"$dir.out" 2>"$dir.err"; } 2>/dev/null
    code=$?
    number=$(kill -l "$signal" 2>/dev/null || echo "$signal")
    [[ $signal =~ ^[0-9]+$ ]] && number=$signal
    want=$((128 + number)) kept=yes
    [ "$signal" = INT ] && [ "$build" = dos ] && want=255
    [ "$signal" = BUS ] && want=100
    case $signal in PIPE | XFSZ) want=0 kept=no ;; esac
    said() { echo "$form, SIG$signal: $*"; failed=1; }
    [ "$code" = "$want" ] || said "exit status $code, expected $want"
    if [ $kept = yes ] && ! cmp -s "$dir/old.ctl" "$dir/out/msgarea.ctl"; then
      said "the old control file was not kept"
    fi
    if [ $kept = no ] &&
       ! cmp -s "$work/unsignalled/out/msgarea.ctl" "$dir/out/msgarea.ctl"; then
      said "the new control file is not the one a run without a signal writes"
    fi
    left=$(cd "$dir/out" && ls -A | grep -vx msgarea.ctl)
    [ -z "$left" ] || said "left $left"
    if grep -q damaged "$dir.err"; then said "$(cat "$dir.err")"; fi
    report='Runtime error 100'
    [ "$build" = unix ] &&
      report='tarvelo: an input file: cut short while it was read, or unreadable; out/msgarea.ctl is left as it was'
    if [ "$signal" = BUS ] && ! grep -qsF "$report" "$dir.out" "$dir.err"; then
      said "no read error report"
    fi
  done
done
exit $failed
