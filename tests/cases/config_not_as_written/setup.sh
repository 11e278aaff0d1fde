# Each variant is one line of the configuration as a sysop may write it.
case $CASE_VARIANT in
  group_flag_slip)
    sed -i 's/^GROUPFLAG A/GROUPFLGA A/' tarvelo.cfg ;;
  hash_remark)
    sed -i 's/^MAINADDRESS .*/&\n# MAINADDRESS 1:114\/40 was our old node number\r/' tarvelo.cfg ;;
  origin_squishpath)
    sed -i 's/^ORIGIN Example Mailbox, Musterstadt/ORIGIN Example Mailbox * Home of the Squishpath FAQ/' tarvelo.cfg ;;
  tab_group_access)
    sed -i '11s/^GROUPACCESS Normal/\tGROUPACCESS\tTransient/' tarvelo.cfg ;;
esac
