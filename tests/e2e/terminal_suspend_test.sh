#!/bin/bash
# Ctrl-Z gives the terminal back to the shell; fg takes it again and the
# screen is drawn whole, and the run goes on to its normal end.
E2E_NAME=suspend
source "$(dirname "$0")/tmux_lib.sh"

start_tmux
tm send-keys "clear; echo BEFORE" Enter
wait_for "BEFORE"
tm send-keys "TERM=xterm-256color ./zyrak" Enter
wait_for "CHOICE OF LANGUAGE:"
tm send-keys Down Enter
wait_for "main menu"

tm send-keys C-z
wait_for "Stopped"
wait_for "BEFORE"
expect_terminal_restored

tm send-keys "clear; fg" Enter
wait_for "main menu"
wait_for_format '#{alternate_on}' 1
for text in "Zyrak V4.1" "End program" "F2: Simple calculator"; do
  screen_text | grep -qF "$text" || fail "no '$text' after fg"
done
[ "$(pane '#{cursor_flag}')" = 0 ] || fail "cursor visible in the menu after fg"

choose_entry "End program"  # keys work again
wait_for_exit
status=$(last_status)  # of fg, that is, of zyrak
[ "$status" = "rc=0" ] || fail "exit code: $status"
expect_terminal_restored
echo "PASS"
