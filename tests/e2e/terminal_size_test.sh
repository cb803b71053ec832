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

# Too narrow again: the notice; keys typed meanwhile are dropped, as the
# user cannot see what they would do.
tm resize-window -x 60 -y 30
wait_for "60 x 30"
tm send-keys Up Enter
wait_for_keys_read
tm resize-window -x 80 -y 25
wait_for "CHOICE OF LANGUAGE:"
tm send-keys Down Enter
wait_for "End program"

# The same at a number field: the digits typed under the notice never reach it.
choose_entry "Quadratic equation"
wait_for "State A:"
tm resize-window -x 80 -y 20
wait_for "80 x 20"
tm send-keys 123
wait_for_keys_read
tm resize-window -x 80 -y 25
wait_for "State A:"
field=$(screen_text | grep -F "State A:" | sed 's/ *$//')
[ "$field" = "State A:" ] || fail "field not empty after the notice: '$field'"
tm send-keys 7
wait_for "State A: 7"
tm send-keys Enter 1 Enter 1 Enter
wait_for "or return to the (M)ain menu"
tm send-keys m
wait_for "End program"
choose_entry "End program"
[ "$(wait_for_file "$WORK/rc")" = "rc=0" ] || fail "exit code $(cat "$WORK/rc")"
expect_terminal_restored
echo "PASS"
