# Areas the tosser does not know: far more "Skipped !" lines than a pipe
# holds, so the console is closed long before the run ends.
awk 'BEGIN { for (i = 1; i <= 6000; i++)
  printf "ECHOAREA UNKNOWN.AREA.%06d A \"Not in the tosser\"\r\n", i }' >> areas.bbs
