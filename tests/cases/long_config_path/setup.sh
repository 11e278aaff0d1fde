# An 80-character path; the first 79 characters name another file (a decoy
# that every build must leave as it is).
mkdir dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd
mv x.cfg dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd/x.cfg
printf 'MSGAREACTL wrong.ctl\n' > dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd/x.cf
