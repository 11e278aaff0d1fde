# The link stays a link; the file it points to is made.
[ "$(readlink bbs/link.ctl)" = ../real/areas.ctl ] || { echo "bbs/link.ctl is no longer the link"; exit 1; }
