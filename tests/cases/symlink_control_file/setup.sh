mkdir real
printf 'The previous control file\r\n' > real/areas.ctl
ln -s real/areas.ctl link.ctl
