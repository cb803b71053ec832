#!/bin/bash
# Numbers at the edge of the double range in a few calculators of the real
# program, in both languages: a number or a readable message where the result
# would be, never "nan" or "inf", and the program goes on to its question.
E2E_NAME=overflow
source "$(dirname "$0")/tmux_lib.sh"

start_tmux
no_garbage() {
  screen_text | grep -qiE '(^|[^a-z])(nan|inf)' && fail "nan or inf on the screen"
  return 0
}

# English: the quadratic equation whose discriminant overflows, then a circle
# whose area and circumference leave the double range but not the extended
# one they are printed from.
tm send-keys "clear; TERM=xterm-256color ./zyrak; echo \"rc=\$?\" > $WORK/rc" Enter
wait_for "CHOICE OF LANGUAGE:"
tm send-keys Down Enter
wait_for "End program"
choose_entry "Quadratic equation"
wait_for "State A:"
tm send-keys 1 Enter 1e300 Enter 1 Enter
wait_for "The numbers are too large to compute a solution."
wait_for "or return to the (M)ain menu"
no_garbage
tm send-keys m
wait_for "End program"
choose_entry "Area, volume and circumference"
wait_for "AREA, VOLUME & CIRCUMFERENCE"
choose_entry "Circle"
wait_for "State radius:"
tm send-keys 1e308 Enter
wait_for "Circumference:  6.28318530717958655E+0308"
screen_text | grep -qF "Area:  3.14159265358979331E+0616" || fail "the area is not printed in scientific form"
wait_for "or return to the (S)ubmenu"
no_garbage
tm send-keys s
wait_for "AREA, VOLUME & CIRCUMFERENCE"
choose_entry "Return to main menu"
wait_for "End program"
choose_entry "End program"
[ "$(wait_for_file "$WORK/rc")" = "rc=0" ] || fail "exit code $(cat "$WORK/rc")"
rm -f "$WORK/rc"

# Danish: a capital raised to a power beyond the double range.
tm send-keys "clear; TERM=xterm-256color ./zyrak; echo \"rc=\$?\" > $WORK/rc" Enter
wait_for "CHOICE OF LANGUAGE:"
tm send-keys Enter
wait_for "Afslut program"
choose_entry "Rentesregning"
wait_for "undermenu"
choose_entry "Kapitalfremskrivning"
wait_for "KAPITALFREMSKRIVNING"
tm send-keys 1e308 Enter 1e308 Enter 1e308 Enter
wait_for "tallet er for stort"
wait_for "(U)ndermenu"
no_garbage
tm send-keys u
wait_for "undermenu"
choose_entry "Tilbage til hovedmenu"
wait_for "Afslut program"
choose_entry "Afslut program"
[ "$(wait_for_file "$WORK/rc")" = "rc=0" ] || fail "exit code $(cat "$WORK/rc")"
expect_terminal_restored
echo "PASS"
