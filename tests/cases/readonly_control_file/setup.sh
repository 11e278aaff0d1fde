chmod 444 msgarea.ctl
