# The areafix's file gains a line whose first word hpt does not know: a
# slip of EchoArea, or a keyword mistyped far from every area keyword.
case $CASE_VARIANT in
  slip) printf 'EchoAraa FIDO.TECH passthrough -g F\n' >> areas ;;
  word) printf 'Inbund inbound\n' >> areas ;;
esac
