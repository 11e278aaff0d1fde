# A link, relative to its own directory, to a file that is not there yet.
mkdir bbs real
ln -s ../real/areas.ctl bbs/link.ctl
