# link: the backup is the old file itself; copy: a copy of it, where the
# file system takes no hard link; full_disk, terminated and unchanged: the
# old file and the old backup are left as they were, and nothing beside
# them.
# rename_refused: the old file stays, and the backup made before the
# refused rename is the old file.
same() { cmp -s "$1" "$2" || { echo "$1 is not $3"; exit 1; }; }
case $CASE_VARIANT in
  link|copy)
    same msgarea.ctl want/new "the new file"
    same msgarea.ctl.bak want/old "the old file"
    linked=$([ "$(stat -c %i msgarea.ctl.bak)" = "$(cat want/old_inode)" ] && echo 1)
    [ "$CASE_VARIANT" = link ] && [ -z "$linked" ] && { echo "the backup is no link"; exit 1; }
    [ "$CASE_VARIANT" = copy ] && [ -n "$linked" ] && { echo "the backup is a link"; exit 1; }
    ;;
  rename_refused)
    same msgarea.ctl want/old "the old file"
    same msgarea.ctl.bak want/old "the old file"
    [ "$(stat -c %i msgarea.ctl)" = "$(cat want/old_inode)" ] || { echo "msgarea.ctl was replaced"; exit 1; }
    ;;
  *)
    same msgarea.ctl want/old "the old file"
    same msgarea.ctl.bak want/old_backup "the old backup"
    [ "$(stat -c %i msgarea.ctl)" = "$(cat want/old_inode)" ] || { echo "msgarea.ctl was replaced"; exit 1; }
    ;;
esac
exit 0
