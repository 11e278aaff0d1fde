# Last night's control file is tonight's with one more line behind it, in
# the build's own line ends: the new bytes are the old file's up to its
# last line. The names are taken from it on this first night of KEEPNAMES.
case $BUILD in
  dos) version=0.6g ;;
  *) version=0.7a ;;
esac
end=$'\r'
[ "$BUILD" = unix ] && end=
sed "s/@VERSION@/$version/; s/\r\$/$end/" "$CASE_DIR/expected/files/msgarea.ctl" > msgarea.ctl
printf '%% the end of last night%s\n' "$end" >> msgarea.ctl
