# The example set-up that the install ships, as it stands.
cp -R "$CASE_DIR/../../../examples/husky/." .
