#!/bin/bash
# The real program in an xterm started as a VT340 (sixel graphics) under
# Xvfb: from the English main menu to the angle between (3, 4) and (-2, -1),
# and yes to the graphic question. The plot appears as an image (its White
# axes, Yellow vectors and the LightBlue "Press a key!" on the screenshot's
# pixels), and a key brings the text screen back pixel for pixel above the
# after-result prompt. Skips when Xvfb, xterm, xdotool or ImageMagick cannot
# run.
ZYRAK=$(readlink -f "$1")
[ -x "$ZYRAK" ] || { echo "FAIL: no zyrak binary at '$1'"; exit 1; }
source "$(dirname "$0")/xterm_lib.sh"
xterm_test_start

# The xterm's area above its last four text rows (the prompts' rows).
above_prompts() {
  local window size
  window=$(xterm_window)
  size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
  echo "${size%x*}x$((${size#*x} * 21 / 25))+0+0"
}

cd "$(dirname "$ZYRAK")" || fail "no build folder"
start_xterm sixel "$ZYRAK"
wait_for_title_shot "$WORK/title.png" || fail "the title screen did not appear"
wait_for_change "$WORK/title.png" "$WORK/language.png" || fail "the language menu did not appear"
# English, 2D - Vectors, the angle, then the two vectors.
for key in Down Return Return Return 3 Return 4 Return minus 2 Return minus 1 Return; do press "$key"; done
wait_for_title_shot "$WORK/results.png" || fail "the results did not appear"
# The graphic question's Cyan box.
at_least "$(pixels_of "$WORK/results.png" '#00AAAA')" 1000 || fail "no graphic question"

press y
wait_for_change "$WORK/results.png" "$WORK/plot.png" || fail "no picture after yes"
at_least "$(column_share "$WORK/plot.png" '#FFFFFF')" 0.5 || fail "no White Y axis on the image"
at_least "$(row_share "$WORK/plot.png" '#FFFFFF')" 0.5 || fail "no White X axis on the image"
# Sixel's colours: Yellow 100,100,33 %, LightBlue 33,33,100 %, Blue 0,0,67 %.
at_least "$(pixels_of "$WORK/plot.png" '#FFFF54')" 300 || fail "no Yellow vectors"
at_least "$(pixels_of "$WORK/plot.png" '#5454FF')" 20 || fail "no LightBlue Press a key!"
at_least "$(pixels_of "$WORK/plot.png" '#0000AB')" 100000 || fail "no Blue ground"

press x
wait_for_change "$WORK/plot.png" "$WORK/after.png" || fail "the picture stayed after a key"
area=$(above_prompts)
convert "$WORK/results.png" -crop "$area" +repage "$WORK/results-top.png"
convert "$WORK/after.png" -crop "$area" +repage "$WORK/after-top.png"
compare -metric AE "$WORK/results-top.png" "$WORK/after-top.png" null: 2>/dev/null ||
  fail "the text screen came back different"
at_least "$(pixels_of "$WORK/after.png" '#00AAAA')" 1000 || fail "no after-result prompt"
press s
press Up
press Return
press Up
press Return
echo "PASS"
