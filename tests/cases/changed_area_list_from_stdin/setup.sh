# The list was written long before the run: a rewrite gives it a new time.
touch -d '2020-01-01 00:00' areas.bbs
