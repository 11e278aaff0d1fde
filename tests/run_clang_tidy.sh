#!/usr/bin/env bash
# clang-tidy on every source of the program: run_clang_tidy.sh SOURCE BUILD
# The checks are in .clang-tidy; any finding fails.
set -euo pipefail
src=$1 build=$2
find "$src/src" -name '*.cpp' -print0 |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy --quiet -p "$build" \
    --extra-arg=-Wno-unknown-warning-option --warnings-as-errors='*'
