#!/bin/bash
# The wire-frame viewer turning in a real xterm started as a VT340 (sixel
# graphics) under Xvfb: of 60 screenshots taken while Right is held, none is
# black or cut short: each shows the Yellow vectors and the White axes on
# the picture's middle row (the X and Z axes stay in the plane the picture
# turns about), which an image drawn after a cleared screen lacks until its
# lower half arrives. Skips when Xvfb, xterm, xdotool or ImageMagick cannot run.
ZYRAK=$(readlink -f "$1")
[ -x "$ZYRAK" ] || { echo "FAIL: no zyrak binary at '$1'"; exit 1; }
source "$(dirname "$0")/xterm_lib.sh"
xterm_test_start

cd "$(dirname "$ZYRAK")" || exit 1
start_xterm sixel "$ZYRAK"
wait_for_title_shot "$WORK/title.png" || fail "the title screen did not appear"
projection_picture "$WORK/results.png" "$WORK/picture.png"

# The picture's middle row: the row of the unturned picture with the most White.
middle=$(only_colour "$WORK/picture.png" '#FFFFFF' -scale "1x$(identify -format %h "$WORK/picture.png")!" \
  -depth 16 txt:- | awk -F'[,:() ]+' 'NR > 1 && $5 > best { best = $5; row = $2 } END { print row }')
[ -n "$middle" ] || fail "no White axis in the picture"
# White pixels within two rows of the middle one, and Yellow ones anywhere.
axis_pixels() { convert "$1" -crop "x5+0+$((middle - 2))" +repage miff:- | pixels_of - '#FFFFFF'; }

focus_xterm
xdotool keydown Right
for n in $(seq -w 1 60); do shot "$WORK/frame$n.png"; done
xdotool keyup Right
bad=""
for n in $(seq -w 1 60); do
  frame="$WORK/frame$n.png"
  at_least "$(axis_pixels "$frame")" 20 && at_least "$(pixels_of "$frame" '#FFFF54')" 20 || bad="$bad $n"
done
[ -z "$bad" ] || fail "frames black or cut short:$bad"
distinct=$(md5sum "$WORK"/frame*.png | cut -d' ' -f1 | sort -u | wc -l)
at_least "$distinct" 10 || fail "the picture barely turned ($distinct different frames)"
echo "60 frames, $distinct different, none black or cut short"

press Escape
sleep 0.5
press s
echo "PASS"
