#!/usr/bin/env bash
# Makes a PNG screenshot of the sample plot as a user sees it in xterm:
#   scripts/plot-screenshot.sh [sixel|symbols] [out.png] [build folder]
# sixel starts xterm as a VT340 (sixel graphics); symbols starts a plain
# xterm, which gets symbol art. Runs under its own Xvfb; needs xvfb, xterm,
# xdotool and imagemagick (scripts/install-deps.sh installs them).
set -euo pipefail

mode=${1:-sixel}
out=${2:-plot-$mode.png}
build=${3:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
demo=$(readlink -f "$build/zyrak_plot_demo" 2>/dev/null || true)
[ -x "$demo" ] || demo=$(readlink -f "$here/$build/zyrak_plot_demo" 2>/dev/null || true)
[ -x "$demo" ] || { echo "no zyrak_plot_demo in $build: build first" >&2; exit 1; }

# The helpers the e2e test shares: a display, an xterm in it, keys and shots.
# shellcheck source=../tests/e2e/xterm_lib.sh
source "$here/tests/e2e/xterm_lib.sh"
start_display || { echo "cannot start Xvfb" >&2; exit 1; }
start_xterm "$mode" "$demo"
wait_for_title_shot "$WORK/before.png" || { echo "the demo did not start" >&2; exit 1; }
press g
wait_for_change "$WORK/before.png" "$WORK/plot.png" || { echo "no plot appeared" >&2; exit 1; }
cp "$WORK/plot.png" "$out"
echo "$out"
