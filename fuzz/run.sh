#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them side by side, each for a
# bounded time (seconds, default 20) on its seed corpus. Fails when any of
# them finds something; its crashing input is kept in build-fuzz/.
set -euo pipefail
seconds=${1:-20}
cd "$(dirname "$0")/.."
build=build-fuzz
cmake -S . -B $build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZYRAK_FUZZ=ON -DBUILD_TESTING=OFF -DZYRAK_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build $build -j"${JOBS:-$(nproc)}"
shopt -s nullglob
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names=()
for target in $build/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  names+=("$name")
  mkdir "$work/$name"
  [ -d fuzz/corpus/$name ] && cp -r fuzz/corpus/$name/. "$work/$name"/
  (
    status=0
    "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 \
      -artifact_prefix="$build/$name-" "$work/$name" >"$work/$name.log" 2>&1 || status=$?
    echo $status >"$work/$name.status"
  ) &
done
echo "== fuzzing ${names[*]} for ${seconds}s each, side by side"
wait
failed=0
for name in "${names[@]}"; do
  status=$(cat "$work/$name.status")
  echo "== $name: status $status"
  if [ "$status" = 0 ]; then
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$work/$name.log"
  else
    tail -n 40 "$work/$name.log"
    failed=1
  fi
done
exit $failed
