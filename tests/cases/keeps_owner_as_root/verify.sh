kept=$(stat -c '%u %g %a' msgarea.ctl)
[ "$kept" = "4243 4242 640" ] || { echo "msgarea.ctl has owner, group and mode $kept, not 4243 4242 640"; exit 1; }
