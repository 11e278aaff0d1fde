# hpt's fidoconfig names its folders by a variable that the sysop's login
# sets and cron's environment does not; the folders as the build's tosser
# writes them.
s=/
[ "$BUILD" = unix ] || s='\'
{
  printf 'Address 2:2426/1200\n'
  printf 'EchoArea FIDO.GER [FIDOBASE]%smsg%sfidoger -b Squish -g F -d "Deutsche Fido-Diskussion"\n' "$s" "$s"
  printf 'EchoArea FIDO.TECH [FIDOBASE]%smsg%sfidotech -b Squish -g F -d "Technik rund um Mailer"\n' "$s" "$s"
} > config
