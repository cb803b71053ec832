#!/bin/bash
# A terminal smaller than 80 x 25 shows a notice until it is large enough;
# a larger one shows the screen centred.
E2E_NAME=size
source "$(dirname "$0")/tmux_lib.sh"

start_tmux 80 24
tm send-keys "clear; TERM=xterm-256color ./zyrak; echo \"rc=\$?\" > $WORK/rc" Enter
wait_for "80 x 25"
wait_for "80 x 24"

# Growing during the title screen's pause shows the screen at once.
tm resize-window -x 80 -y 25
wait_for "TOVREL"
screen_text | grep -qF "80 x 25" && fail "notice left on the screen"
wait_for "CHOICE OF LANGUAGE:"

# Centred: (100 - 80) / 2 columns and (30 - 25) / 2 rows more.
tm resize-window -x 100 -y 30
deadline=$((SECONDS + 20))
until [ "$(screen_text | sed -n '12p')" = "$(printf '%*s' 40 '')CHOICE OF LANGUAGE:" ]; do
  [ $SECONDS -lt $deadline ] || fail "menu not centred in 100 x 30"
  sleep 0.05
done

# Too narrow again: the notice; keys still reach the menu meanwhile.
tm resize-window -x 60 -y 30
wait_for "60 x 30"
tm send-keys Down Enter
tm resize-window -x 80 -y 25
wait_for "main menu"
tm send-keys Up Enter
[ "$(wait_for_file "$WORK/rc")" = "rc=0" ] || fail "exit code $(cat "$WORK/rc")"
expect_terminal_restored
echo "PASS"
