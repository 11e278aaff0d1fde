printf "SQAVERWPATH x\r\n" > tarvelo.cfg
chmod 000 tarvelo.cfg
