#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time
# (seconds, default 20) on its seed corpus. Fails on the first finding.
set -euo pipefail
seconds=${1:-20}
cd "$(dirname "$0")/.."
build=build-fuzz
cmake -S . -B $build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZYRAK_FUZZ=ON -DZYRAK_TESTS=OFF -DZYRAK_BENCH=OFF -DZYRAK_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build $build -j"${JOBS:-$(nproc)}"
shopt -s nullglob
for target in $build/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  corpus=$(mktemp -d)
  [ -d fuzz/corpus/$name ] && cp -r fuzz/corpus/$name/. "$corpus"/
  echo "== fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 "$corpus" 2>&1 | tail -n 4
  rm -rf "$corpus"
done
