# MSGAREACTL names a file the run reads: by its own path, or by a link to
# it; or KEEPNAMES names one, which the run would write as well, or the
# control file itself by another name.
case $CASE_VARIANT in
  fidoconfig_include) printf 'FIDOCONFIG config\n' > tarvelo.cfg ;;
  *) printf 'SQAVERWPATH areas.bbs\nSQUISHPATH squish.cfg\n' > tarvelo.cfg ;;
esac
case $CASE_VARIANT in
  configuration) out=tarvelo.cfg ;;
  area_list) out=areas.bbs ;;
  tosser) out=squish.cfg ;;
  tosser_include) out=uplinks.cfg ;;
  fidoconfig_include) out=areas ;;
  symlink) ln -s squish.cfg ctl.lnk && out=ctl.lnk ;;
  hardlink) ln areas.bbs hard.ctl && out=hard.ctl ;;
  names_file) out=msgarea.ctl && printf 'KEEPNAMES squish.cfg\n' >> tarvelo.cfg ;;
  names_control_file)
    printf '%% This list was created by TARVELO\n\nMsgarea A01\n  Tag ALPHA.ONE\nEnd Msgarea\n' > msgarea.ctl
    out=msgarea.ctl && printf 'KEEPNAMES ./msgarea.ctl\n' >> tarvelo.cfg ;;
esac
printf 'MSGAREACTL %s\nGROUPFLAG A\nGROUPACCESS Normal\nGROUPDESC ALPHANET\nORIGIN Alpha Example Mailbox\n' "$out" >> tarvelo.cfg
