stat -c %i msgarea.ctl > "$PWD.inode"
