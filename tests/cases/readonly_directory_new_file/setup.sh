mkdir out
chmod 555 out
