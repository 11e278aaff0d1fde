#!/usr/bin/env bash
# Builds the pipeline fuzzer with clang and runs it for a bounded time on
# seeds made from the end-to-end cases: run_fuzzer.sh SOURCE_DIR WORK_DIR SECONDS
# Fails on any finding of the fuzzer or the sanitizers.
set -euo pipefail
src=$1 work=$2 seconds=$3
rm -rf "$work" && mkdir -p "$work/seeds" "$work/corpus"

# Each source compiled on its own, side by side, then linked.
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=all -I "$src/src" -I "$src/tests")
sources=("$src"/src/model/*.cpp "$src"/src/readers/*.cpp
         "$src"/src/readers/*/*.cpp "$src"/src/output/*.cpp
         "$src"/src/output/line_alignment/none.cpp
         "$src"/src/driver/skip_report.cpp "$src"/src/driver/count_warnings.cpp
         "$src"/src/platform/build_os2.cpp "$src"/src/platform/flat_build.cpp
         "$src"/src/platform/parallel.cpp "$src"/src/platform/interrupts.cpp
         "$src"/src/platform/pending_output.cpp "$src"/src/platform/posix_io.cpp
         "$src"/tests/support/in_memory_run.cpp
         "$src"/tests/support/tosser_texts.cpp
         "$src"/tests/support/fidoconfig_texts.cpp
         "$src"/tests/support/written_forms.cpp "$src"/tests/fuzz/pipeline_fuzzer.cpp)
mkdir -p "$work/objects"
pids=()
for i in "${!sources[@]}"; do
  clang++ "${flags[@]}" -c "${sources[$i]}" -o "$work/objects/$i.o" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
clang++ "${flags[@]}" "$work"/objects/*.o -o "$work/pipeline_fuzzer"

# One seed per case: its configuration, area list and tosser configuration,
# then the first file that configuration includes and its area file, under
# the names the fuzzer gives them.
for input in "$src"/tests/cases/*/input; do
  name=$(basename "$(dirname "$input")")
  config="$input/tarvelo.cfg"
  [ -f "$config" ] || config=$(ls "$input"/*.cfg 2>/dev/null | head -1 || true)
  list=$(sed -n 's/^SQAVERWPATH *//p' "$config" 2>/dev/null | tr -d '\r' |
         head -1 || true)
  tosser="$input/squish.cfg"
  # A Husky board's fidoconfig stands where the tosser's configuration does.
  fido=$(sed -n 's/^FIDOCONFIG *//p' "$config" 2>/dev/null | tr -d '\r' |
         head -1 || true)
  [ -n "$fido" ] && [ -f "$input/$fido" ] && tosser="$input/$fido"
  include=$(sed -n 's/^ *[Ii][Nn][Cc][Ll][Uu][Dd][Ee][ \t]*\([^ \t;]*\).*/\1/p' \
            "$tosser" 2>/dev/null | tr -d '\r' | head -1 || true)
  areafile=$(sed -n 's/^ *[Aa][Rr][Ee][Aa][Ss][Bb][Bb][Ss][ \t]*\([^ \t;]*\).*/\1/p' \
             "$tosser" 2>/dev/null | tr -d '\r' | tail -1 || true)
  {
    [ -f "$config" ] && head -c 4096 "$config"
    printf '\x1e\x1e'
    [ -n "$list" ] && [ -f "$input/$list" ] && head -c 4096 "$input/$list"
    printf '\x1e\x1e'
    [ -f "$tosser" ] && head -c 4096 "$tosser" |
      sed -e 's/^\( *[Ii][Nn][Cc][Ll][Uu][Dd][Ee][ \t]*\)[^ \t;]*/\1inc.cfg/' \
          -e 's/^\( *[Aa][Rr][Ee][Aa][Ss][Bb][Bb][Ss][ \t]*\)[^ \t;]*/\1tosser.bbs/'
    printf '\x1e\x1e'
    [ -n "$include" ] && [ -f "$input/$include" ] && head -c 4096 "$input/$include"
    printf '\x1e\x1e'
    [ -n "$areafile" ] && [ -f "$input/$areafile" ] && head -c 4096 "$input/$areafile"
  } > "$work/seeds/$name" || true
done

cd "$work"
./pipeline_fuzzer -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -print_final_stats=1 corpus seeds
