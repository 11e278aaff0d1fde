# --backup is an option of the Unix build alone. Kept for verify.sh: the
# old file's inode and bytes, the old backup's, and the new file the night
# writes. unchanged: the night writes the same file as the old one.
[ "$BUILD" = unix ] || exit 77
mkdir want
cp "$CASE_DIR/../diff_option/expected_unix/files/msgarea.ctl" want/new
if [ "$CASE_VARIANT" = unchanged ]; then cp want/new msgarea.ctl; fi
cp msgarea.ctl want/old
cp msgarea.ctl.bak want/old_backup
stat -c %i msgarea.ctl > want/old_inode
