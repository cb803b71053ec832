#!/bin/bash
# The sample plot in a real xterm started as a VT340 (sixel graphics) under
# Xvfb: the plot appears as an image (its White Y axis and Yellow vectors
# are on the screenshot's pixels), and a key brings the text screen back
# pixel for pixel; the text screen has the exact VGA colours. Skips when Xvfb, xterm, xdotool or ImageMagick cannot run.
DEMO="$(dirname "$(readlink -f "$1")")/zyrak_plot_demo"
[ -x "$DEMO" ] || { echo "FAIL: no zyrak_plot_demo beside $1"; exit 1; }
source "$(dirname "$0")/xterm_lib.sh"
xterm_test_start

start_xterm sixel "$DEMO"
wait_for_title_shot "$WORK/before.png" || fail "the text screen did not appear"
at_least "$(column_share "$WORK/before.png" '#FFFFFF')" 0.2 && fail "a White column before the plot"
# xterm sets no COLORTERM; its answers tell 24-bit colour: VGA's Blue, not
# xterm's own (0,0,238).
at_least "$(pixels_of "$WORK/before.png" '#0000AA')" 100000 || fail "the text screen is not in VGA Blue"

press g
wait_for_change "$WORK/before.png" "$WORK/plot.png" || fail "no picture after g"
# The Y axis: one column White over most of the 24 rows the image has.
at_least "$(column_share "$WORK/plot.png" '#FFFFFF')" 0.5 || fail "no White Y axis on the image"
# Yellow vectors (sixel's 100,100,33 %) and a Blue ground (0,0,67 %).
at_least "$(pixels_of "$WORK/plot.png" '#FFFF54')" 200 || fail "no Yellow vectors"
at_least "$(pixels_of "$WORK/plot.png" '#0000AB')" 100000 || fail "no Blue ground"

press x
wait_for_change "$WORK/plot.png" "$WORK/after.png" || fail "the picture stayed after a key"
compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>/dev/null ||
  fail "the text screen came back different"
press q
echo "PASS"
