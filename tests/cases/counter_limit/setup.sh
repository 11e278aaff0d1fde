# 32768 groups: one more than 16-bit counters hold.
awk 'BEGIN { for (i = 1; i <= 32768; i++) printf "GROUPFLAG G\r\n" }' >> tarvelo.cfg
