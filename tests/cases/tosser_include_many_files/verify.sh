# The control file is the one the same lines in one file give.
(cd one && "$EXE" tarvelo.cfg 2>/dev/null) || { echo "one-file run failed"; exit 1; }
cmp one/msgarea.ctl msgarea.ctl || { echo "msgarea.ctl differs from the one-file run's"; exit 1; }
