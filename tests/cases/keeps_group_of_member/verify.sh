kept=$(stat -c '%g %a' msgarea.ctl)
[ "$kept" = "4242 660" ] || { echo "msgarea.ctl has group and mode $kept, not 4242 660"; exit 1; }
