# A control file path of 82 characters: the value runs to the line's end,
# and the DOS build, which names a file by 79 characters, finds no path.
mkdir dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd
