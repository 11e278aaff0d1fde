# --check is the Unix build's; the others read it as a file name.
[ "$BUILD" = unix ] || exit 77
# Each variant gives the check one warning of the fidoconfig's phase.
case $CASE_VARIANT in
  jam_area)
    printf 'EchoArea FIDO.OLD /var/fido/fidoold -b Jam -g F\n' >> fidoconfig ;;
  beside_sqaverwpath)
    printf 'SQAVERWPATH areas.bbs\n' >> tarvelo.cfg ;;
esac
