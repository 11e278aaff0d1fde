#!/usr/bin/env bash
# Checks the examples for a night under systemd and for logrotate:
# check_night_units.sh SOURCE_DIR BUILD_DIR
# The units pass systemd-analyze verify without a word (their executable
# and manual page those of the build tree), run what the fork's crontab
# line runs and watch the files its configuration reads; the logrotate
# snippet passes logrotate -d on a scratch copy of the log.
set -eu
src=$(realpath "$1") build=$(realpath "$2")
examples=$src/examples
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-units.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "$@"; exit 1; }

mkdir -p "$work/units" "$work/man/man1"
for unit in tarvelo.service tarvelo.timer tarvelo.path; do
  sed "s|^ExecStart=/usr/bin/tarvelo |ExecStart=$build/tarvelo |" \
    "$examples/systemd/$unit" > "$work/units/$unit"
done
cp "$build/doc/tarvelo.1.gz" "$work/man/man1/"
said=$(cd "$work/units" && MANPATH=$work/man systemd-analyze verify \
       tarvelo.service tarvelo.timer tarvelo.path 2>&1) ||
  fail "systemd-analyze verify fails: $said"
[ -z "$said" ] || fail "systemd-analyze verify says: $said"

# What the crontab line runs, the service runs: in the same folder, the
# same command, into the same log.
key() { sed -n "s/^$2=//p" "$examples/systemd/$1"; }
cron=$(grep '^30 4 ' "$examples/fork/crontab")
[[ $cron == *"cd $(key tarvelo.service WorkingDirectory) && "* ]] ||
  fail "the service runs in $(key tarvelo.service WorkingDirectory): $cron"
run=$(key tarvelo.service ExecStart)
[[ $cron == *"{ date; tarvelo ${run#/usr/bin/tarvelo }; }"* ]] ||
  fail "the service runs $run: $cron"
log=$(key tarvelo.service WorkingDirectory)/${cron#*>>}
log=${log%% *}
for stream in StandardOutput StandardError; do
  [ "$(key tarvelo.service $stream)" = "append:$log" ] ||
    fail "$stream is not append:$log"
done
# The path unit watches what the configuration reads; the sandbox lets the
# run write the folder of what it writes.
setting() { sed -n "s/^$1 //p" "$examples/fork/tarvelo.cfg" | tr -d '\r'; }
[ "$(key tarvelo.path PathChanged)" = "$(setting SQAVERWPATH)
$(setting SQUISHPATH)" ] || fail "tarvelo.path watches $(key tarvelo.path PathChanged)"
writable=" $(key tarvelo.service ReadWritePaths) "
control=$(setting MSGAREACTL)
[[ $writable == *" ${control%/*} "* && $writable == *" ${log%/*} "* ]] ||
  fail "ReadWritePaths=$writable lacks ${control%/*} or ${log%/*}"
[ "$(key tarvelo.timer OnCalendar)" = "*-*-* 04:30:00" ] ||
  fail "the timer is not the crontab line's 4:30"

# The logrotate snippet, its log moved into the scratch folder.
mkdir -p "$work/board/log"
echo "a night's lines" > "$work/board/log/tarvelo.log"
sed "s|/var/max|$work/board|g" "$examples/logrotate/tarvelo" > "$work/logrotate"
chmod 644 "$work/logrotate"
said=$(logrotate -d -s "$work/state" "$work/logrotate" 2>&1) ||
  fail "logrotate -d fails: $said"
! grep -qi 'error' <<<"$said" || fail "logrotate -d says: $said"
grep -qxF "considering log $work/board/log/tarvelo.log" <<<"$said" ||
  fail "logrotate -d does not consider the log: $said"
grep -qF "$log {" "$examples/logrotate/tarvelo" ||
  fail "the snippet does not rotate $log"
echo "units and snippet checked"
