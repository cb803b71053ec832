#!/bin/bash
# The wire-frame viewer in a real xterm started as a VT340 (sixel graphics)
# under Xvfb: the projection's answer "y" shows White axes and Yellow and
# LightCyan vectors on a black picture, holding Right (key down, the X
# server's repeats, key up) turns it, and Esc brings the text screen back.
# Skips when Xvfb, xterm, xdotool or ImageMagick cannot run.
ZYRAK=$(readlink -f "$1")
[ -x "$ZYRAK" ] || { echo "FAIL: no zyrak binary at '$1'"; exit 1; }
source "$(dirname "$0")/xterm_lib.sh"
xterm_test_start

# Pixels that differ between two shots.
difference() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

cd "$(dirname "$ZYRAK")" || exit 1
start_xterm sixel "$ZYRAK"
wait_for_title_shot "$WORK/title.png" || fail "the title screen did not appear"
projection_picture "$WORK/results.png" "$WORK/picture.png"
at_least "$(pixels_of "$WORK/picture.png" '#FFFFFF')" 100 || fail "no White axes"
at_least "$(pixels_of "$WORK/picture.png" '#FFFF54')" 50 || fail "no Yellow vectors"
at_least "$(pixels_of "$WORK/picture.png" '#54FFFF')" 20 || fail "no LightCyan result"
at_least "$(pixels_of "$WORK/picture.png" '#000000')" 300000 || fail "the picture is not black"
at_least "$(pixels_of "$WORK/picture.png" '#0000AA')" 1000 && fail "the Blue text screen shows through"

focus_xterm
xdotool keydown Right
sleep 1.5
xdotool keyup Right
wait_for_change "$WORK/picture.png" "$WORK/turned.png" || fail "holding Right did not turn the picture"
at_least "$(difference "$WORK/picture.png" "$WORK/turned.png")" 500 || fail "the picture barely moved"
at_least "$(pixels_of "$WORK/turned.png" '#FFFFFF')" 100 || fail "no White axes after turning"
# Released: it stops turning.
sleep 0.5
shot "$WORK/still1.png"
sleep 0.5
shot "$WORK/still2.png"
[ "$(difference "$WORK/still1.png" "$WORK/still2.png")" = 0 ] || fail "still turning after the key was released"

press Escape
wait_for_change "$WORK/still2.png" "$WORK/after.png" || fail "Esc did not leave the picture"
at_least "$(pixels_of "$WORK/after.png" '#0000AA')" 100000 || fail "no Blue text screen after the picture"
press s
echo "PASS"
