#!/bin/bash
# The sample plot in a real xterm started as a VT340 (sixel graphics) under
# Xvfb: the plot appears as an image (its White Y axis and Yellow vectors
# are on the screenshot's pixels), and a key brings the text screen back
# pixel for pixel; the text screen has the exact VGA colours. Skips when Xvfb, xterm, xdotool or ImageMagick cannot run.
DEMO="$(dirname "$(readlink -f "$1")")/zyrak_plot_demo"
[ -x "$DEMO" ] || { echo "FAIL: no zyrak_plot_demo beside $1"; exit 1; }
source "$(dirname "$0")/xterm_lib.sh"
missing=$(xterm_missing)
if [ -n "$missing" ]; then
  echo "SKIP: not installed:$missing (scripts/install-deps.sh installs them)"
  exit 0
fi
start_display || { echo "SKIP: Xvfb does not start here: $(tail -3 "$WORK/xvfb.log")"; exit 0; }

fail() { echo "FAIL: $*"; exit 1; }
# The largest share of one colour in any single column (0..1).
column_share() { convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -colorspace Gray \
  -scale "$(identify -format %w "$1")x1!" -format '%[fx:maxima]' info:; }
pixels_of() { convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -colorspace Gray \
  -format '%[fx:round(mean*w*h)]' info:; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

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
