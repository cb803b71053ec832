#!/bin/bash
# The plane plot in xterm VT340s wider than the 1000 x 1000 pixels xterm
# draws a sixel image at most: at 120 x 40 cells (1080 x 760 pixels) and in
# a window of about 1900 x 1000 pixels the plot appears whole (its Blue
# ground, Yellow vectors and LightBlue "Press a key!"), in the middle of the
# window, and a key takes it down again. Skips when Xvfb, xterm, xdotool or
# ImageMagick cannot run.
ZYRAK=$(readlink -f "$1")
[ -x "$ZYRAK" ] || { echo "FAIL: no zyrak binary at '$1'"; exit 1; }
XVFB_SCREEN=2000x1100
source "$(dirname "$0")/xterm_lib.sh"
xterm_test_start
cd "$(dirname "$ZYRAK")" || fail "no build folder"

for size in 120x40 211x52; do
  start_xterm sixel "$ZYRAK" "$size"
  wait_for_title_shot "$WORK/title.png" || fail "$size: the title screen did not appear"
  wait_for_change "$WORK/title.png" "$WORK/language.png" || fail "$size: the language menu did not appear"
  for key in Down Return Return Return 3 Return 4 Return minus 2 Return minus 1 Return; do press "$key"; done
  wait_for_title_shot "$WORK/results.png" || fail "$size: the results did not appear"
  press y
  wait_for_change "$WORK/results.png" "$WORK/plot.png" || fail "$size: no picture after yes"
  # Sixel's colours: Yellow 100,100,33 %, LightBlue 33,33,100 %, Blue 0,0,67 %.
  at_least "$(pixels_of "$WORK/plot.png" '#0000AB')" 300000 || fail "$size: no Blue ground"
  at_least "$(pixels_of "$WORK/plot.png" '#FFFF54')" 300 || fail "$size: no Yellow vectors"
  at_least "$(pixels_of "$WORK/plot.png" '#5454FF')" 20 || fail "$size: no LightBlue Press a key!"
  # The Blue ground in the middle of the window: as far from its left edge
  # as from its right one, within a cell either way (the image starts at a
  # cell, and its last cell may be partly empty).
  window=$(xterm_window)
  width=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, g, "x"); print g[1] }')
  bounds=$(convert "$WORK/plot.png" -crop "${width}x1100+0+0" +repage -fill black +opaque '#0000AB' \
    -format '%@' info:)
  left=$(echo "$bounds" | sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+.*/\1/')
  blue=$(echo "$bounds" | sed -E 's/^([0-9]+)x.*/\1/')
  right=$((width - left - blue))
  [ $((left - right)) -le 20 ] && [ $((right - left)) -le 20 ] ||
    fail "$size: the picture is not centred: $left pixels left of it, $right right"
  press x
  wait_for_change "$WORK/plot.png" "$WORK/after.png" || fail "$size: the picture stayed after a key"
  at_least "$(pixels_of "$WORK/after.png" '#00AAAA')" 1000 || fail "$size: no after-result prompt"
  cp "$WORK/plot.png" "/tmp/zyrak-wide-$size.png" 2>/dev/null
  kill "$XTERM_PID" 2>/dev/null
  wait "$XTERM_PID" 2>/dev/null
  XTERM_PID=""
done
echo "PASS"
