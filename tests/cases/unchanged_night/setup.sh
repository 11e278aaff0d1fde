# The night before wrote the same file: the one this night writes, with the
# build's version and line ends, made long ago. in_place: the directory
# takes no new file, so the file would be written in place.
mkdir out
case $BUILD in dos) version=0.6g ;; *) version=0.7a ;; esac
sed "s/@VERSION@/$version/" "$CASE_DIR/expected/files/out/msgarea.ctl" > out/msgarea.ctl
[ "$BUILD" = unix ] && sed -i 's/\r$//' out/msgarea.ctl
chmod 666 out/msgarea.ctl
touch -d '2001-02-03 04:05:06' out/msgarea.ctl
# The run is nobody's, as the file is.
[ "$(id -u)" = 0 ] && chown 65534:65534 out out/msgarea.ctl
stat -c '%i %Y' out/msgarea.ctl > before
if [ "$CASE_VARIANT" = in_place ]; then chmod 555 out; fi
exit 0
