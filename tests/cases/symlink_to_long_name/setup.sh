# The control file is reached by a link to a file whose name has 255 bytes,
# as many as a name may have: the temporary beside it cannot add its own.
mkdir real
printf 'The previous control file\r\n' > real/the-control-file-of-a-board-whose-sysop-likes-long-names-the-control-file-of-a-board-whose-sysop-likes-long-names-the-control-file-of-a-board-whose-sysop-likes-long-names-the-control-file-of-a-board-whose-sysop-likes-long-names-the-control-file-of-a-b.ctl
ln -s real/the-control-file-of-a-board-whose-sysop-likes-long-names-the-control-file-of-a-board-whose-sysop-likes-long-names-the-control-file-of-a-board-whose-sysop-likes-long-names-the-control-file-of-a-board-whose-sysop-likes-long-names-the-control-file-of-a-b.ctl link.ctl
