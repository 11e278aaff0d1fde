mkdir msgarea.ctl
