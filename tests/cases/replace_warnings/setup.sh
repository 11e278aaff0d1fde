chmod 640 out/msgarea.ctl
