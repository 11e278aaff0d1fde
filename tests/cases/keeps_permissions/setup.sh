chmod 640 msgarea.ctl
