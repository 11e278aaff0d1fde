# The included files go with the case's folder.
rm -rf "$PWD.flood"
