# A fidoconfig that includes 10,000 files, one after another, as an areafix
# that keeps a file per uplink might leave it; the first and the last hold
# an area, the others a line of another keyword. The files lie in a folder
# beside the case's own, reached by the link inc (the harness would look at
# each of them before and after the run); verify.sh removes it.
s=/
[ "$BUILD" = unix ] || s='\'
flood=$PWD.flood
mkdir "$flood" && ln -s "$flood" inc
{
  printf 'Address 2:2426/1200\n'
  printf 'include inc/%s\n' $(seq -f %05g 1 10000)
} > config
for i in $(seq -f %05g 2 9999); do printf 'Outbound out\n' > "inc/$i"; done
printf 'EchoArea FIDO.FIRST %smsg%sfirst -g F -d First\n' "$s" "$s" > inc/00001
printf 'EchoArea FIDO.LAST %smsg%slast -g F -d Last\n' "$s" "$s" > inc/10000
