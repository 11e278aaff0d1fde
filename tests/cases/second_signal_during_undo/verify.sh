# Both signals were sent, the second once the undo had begun; and the undo
# began only once the writer thread's held write had returned, two seconds
# after it was made.
log=$PWD.strace sent=$PWD.sent
trap 'rm -f "$log" "$sent"' EXIT
fail() { echo "$1:"; cat "$sent" "$log"; exit 1; }
[ "$(cat "$sent")" = "during the write
during the undo" ] || fail "the two signals were not sent"
seconds() { awk -F'[ :]+' '{ print $2 * 3600 + $3 * 60 + $4 }'; }
held=$(grep -m1 'write(.*(DELAYED)' "$log" | seconds)
undo=$(grep -m1 'SEEK_CUR' "$log" | seconds)
awk -v h="$held" -v u="$undo" 'BEGIN { exit !(u - h >= 2) }' ||
  fail "the undo did not wait for the write under way"
