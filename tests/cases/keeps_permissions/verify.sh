mode=$(stat -c %a msgarea.ctl)
[ "$mode" = 640 ] || { echo "msgarea.ctl has mode $mode, not 640"; exit 1; }
