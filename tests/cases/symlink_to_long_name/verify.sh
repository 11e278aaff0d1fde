# The link stays a link; the file it points to is replaced.
[ -L link.ctl ] || { echo "link.ctl is no longer a link"; exit 1; }
