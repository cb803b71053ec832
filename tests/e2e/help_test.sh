#!/bin/bash
# F1 in the English main menu shows the main-menu help from ZYRAK.HLP, also
# when zyrak is started from a folder without the help file (it is then found
# beside the program); any key closes it and the menu is back.
E2E_NAME=help
source "$(dirname "$0")/tmux_lib.sh"

[ -f "$ZYRAK_DIR/ZYRAK.HLP" ] || fail "no ZYRAK.HLP beside $ZYRAK"
start_tmux

rc="$WORK/rc"
tm send-keys "cd $WORK && clear && $ZYRAK; echo \"rc=\$?\" > $rc" Enter
wait_for "CHOICE OF LANGUAGE:"
tm send-keys Down Enter
wait_for "F2: Simple calculator"

tm send-keys F1
wait_for "This is the main menu of Zyrak."
screen_text | grep -qF " Main menu " || fail "no title in the help window"
screen_text | grep -qF '"End program" ends Zyrak.' || fail "last line of the topic missing"
screen_text | grep -qF 'ends Zyrak.|' && fail "the | that ends the topic is shown"
screen_text | grep -qF "╔" || fail "no window frame"
# Yellow text on LightGray: SGR 93/47, or the 256-colour or 24-bit forms.
screen_colours | grep -F "This is the main menu" |
  grep -qE '(\[|;)(93|38;5;(11|227)|38;2;255;255;85)(;[0-9;]*)?m' ||
  fail "help text not Yellow: $(screen_colours | grep -F 'This is the main menu' | cat -v)"

tm send-keys x
wait_for "F2: Simple calculator"
screen_text | grep -qF "This is the main menu of Zyrak." && fail "the help window is still on the screen"
wait_for "Choose one of the functions above using cursor keys"

# The second F1 opens the window again; End program still works after it.
tm send-keys F1
wait_for "This is the main menu of Zyrak."
tm send-keys Escape
wait_for "F2: Simple calculator"
choose_entry "End program"
[ "$(wait_for_file "$rc")" = "rc=0" ] || fail "exit code $(cat "$rc")"
echo "PASS"
