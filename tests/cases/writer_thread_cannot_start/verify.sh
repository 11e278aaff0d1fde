# The control file is the one a run on one CPU (no threads at all) writes.
mkdir one
cp tarvelo.cfg areas.bbs squish.cfg one/
(cd one && taskset -c 0 "$EXE" tarvelo.cfg 2>/dev/null) || { echo "one-CPU run failed"; exit 1; }
cmp one/msgarea.ctl msgarea.ctl || { echo "msgarea.ctl differs from the one-CPU run's"; exit 1; }
