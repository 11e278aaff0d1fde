# A chain of 1,000 included files, each including the next under a name of
# its own: deep/l0001.cfg includes deep/l0002.cfg, and so on.
mkdir deep
printf 'Address 2:2426/1200\r\nInclude deep/l0001.cfg\r\n' > squish.cfg
awk 'BEGIN {
  for (i = 1; i < 1000; i++) {
    name = sprintf("deep/l%04d.cfg", i)
    printf "Include deep/l%04d.cfg\r\n", i + 1 > name
    close(name)
  }
  printf "EchoArea FIDO.GER /msg/fido/ger -$\r\n" > "deep/l1000.cfg"
}'
