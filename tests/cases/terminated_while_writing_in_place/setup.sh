# The directory takes no new files, but the control file itself is writable.
# Its bytes beyond the new file's length must come back too, when the
# previous file is the longer one.
if [ "$CASE_VARIANT" = old_file_longer ]; then
  cp "$CASE_DIR/expected_old_file_longer/files/out/msgarea.ctl" out/msgarea.ctl
fi
chmod 666 out/msgarea.ctl
chmod 555 out
