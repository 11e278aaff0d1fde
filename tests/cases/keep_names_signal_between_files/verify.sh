# Before the names file's rename both files stay as they were; after it the
# names file is new and the control file the old one: names ahead of the
# board only reserve names. No temporary is left.
log=$PWD.strace
trap 'rm -f "$log"' EXIT
grep -q '(DELAYED)' "$log" || { echo "no call was held:"; cat "$log"; exit 1; }
case $CASE_VARIANT in
  before_names) ! grep -q 'LOCAL.NEWS' names.txt ||
    { echo "names.txt was replaced:"; cat names.txt; exit 1; } ;;
  between_renames) grep -q '^L03 LOCAL.NEWS' names.txt ||
    { echo "names.txt was not replaced:"; cat names.txt; exit 1; } ;;
esac
