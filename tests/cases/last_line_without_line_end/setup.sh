# Each variant ends one file of the tosser's set-up without a line end, as a
# copy or an edit stopped before it finished the file.
case $CASE_VARIANT in
  tosser_config) file=squish.cfg ;;
  tosser_include) file=echo.cfg ;;
  areas_bbs) file=squish.bbs ;;
esac
truncate -s -1 "$file"
