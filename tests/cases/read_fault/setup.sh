mkfifo areas.fifo
