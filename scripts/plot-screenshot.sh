#!/usr/bin/env bash
# Makes a PNG screenshot of a drawing as a user sees it in xterm:
#   scripts/plot-screenshot.sh [demo|plane|graph] [sixel|symbols] [out.png] [build folder]
# demo (the default) is the sample plot of zyrak_plot_demo; plane is the real
# program's angle between (3, 4) and (-2, -1) drawn on the plane plot; graph
# is its graph of x^3 - 4x on [-2, 2.5]. sixel starts xterm as a VT340
# (sixel graphics); symbols starts a plain xterm, which gets symbol art.
# Runs under its own Xvfb; needs xvfb, xterm, xdotool and imagemagick
# (scripts/install-deps.sh installs them).
set -euo pipefail

picture=demo
case ${1:-} in demo | plane | graph) picture=$1 && shift ;; esac
mode=${1:-sixel}
out=${2:-$picture-$mode.png}
build=${3:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
name=zyrak
[ "$picture" = demo ] && name=zyrak_plot_demo
program=$(readlink -f "$build/$name" 2>/dev/null || true)
[ -x "$program" ] || program=$(readlink -f "$here/$build/$name" 2>/dev/null || true)
[ -x "$program" ] || { echo "no $name in $build: build first" >&2; exit 1; }
out=$(readlink -f "$out")

# The keys from the language menu to the graphic question.
case $picture in
  plane) keys=(Down Return Return Return 3 Return 4 Return minus 2 Return minus 1 Return) ;;
  graph) keys=(Down Return Up Up Up Return 3 Return 1 Return 0 Return minus 4 Return 0 Return
               minus 2 Return 2 period 5 Return) ;;
esac

# The helpers the e2e tests share: a display, an xterm in it, keys and shots.
# shellcheck source=../tests/e2e/xterm_lib.sh
source "$here/tests/e2e/xterm_lib.sh"
start_display || { echo "cannot start Xvfb" >&2; exit 1; }
cd "$(dirname "$program")"
start_xterm "$mode" "$program"
wait_for_title_shot "$WORK/before.png" || { echo "$name did not start" >&2; exit 1; }
if [ "$picture" = demo ]; then
  press g
else
  wait_for_change "$WORK/before.png" "$WORK/language.png" || { echo "no language menu" >&2; exit 1; }
  for key in "${keys[@]}"; do press "$key"; done
  wait_for_title_shot "$WORK/before.png" || { echo "no graphic question" >&2; exit 1; }
  press y
fi
wait_for_change "$WORK/before.png" "$WORK/plot.png" || { echo "no picture appeared" >&2; exit 1; }
cp "$WORK/plot.png" "$out"
echo "$out"
