# An 80-character path; the first 79 characters name another file.
mkdir dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd
mv x.cfg dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd/x.cfg
printf 'MSGAREACTL wrong.ctl\r\n' > dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd/x.cf
