# The names file cannot be replaced: it is read-only, or its directory
# takes no new file (where the control file could be written in place, the
# names file is not). The control file may be written.
chmod 666 msgarea.ctl names.txt
names=names.txt
case $CASE_VARIANT in
  readonly_file) chmod 444 names.txt ;;
  readonly_directory)
    mkdir keep
    mv names.txt keep/
    chmod 555 keep
    names=keep/names.txt ;;
esac
printf 'KEEPNAMES %s\r\n' "$names" >> tarvelo.cfg
