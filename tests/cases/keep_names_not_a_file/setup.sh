# The names file is a pipe that gives more than the run reads of a file
# that is not a regular one: the failure is told as the names file's.
mkfifo names.txt
