#!/bin/bash
# The quadratic equation from the English main menu: both solutions on rows
# 15 and 16, then M back to the main menu with entry 1 selected.
E2E_NAME=quadratic
source "$(dirname "$0")/tmux_lib.sh"

start_english
choose_entry "Quadratic equation"
wait_for "QUADRATIC EQUATION"
tm send-keys 1 Enter -3 Enter 2 Enter
wait_for "or return to the (M)ain menu"

[ "$(row 15 | cut -c1-27)" = "First solution:   2.0000000" ] || fail "row 15: '$(row 15)'"
[ "$(row 16 | cut -c1-27)" = "Second solution:  1.0000000" ] || fail "row 16: '$(row 16)'"

tm send-keys m
wait_for "main menu"
# The marker (a black cell in column 3) is on entry 1, not on entry 4.
marked() { screen_colours | sed -n "$1p" | sed 's/\x1b\[[0-9;]*m\([^\x1b]*[A-Za-z]\).*//' | grep -qF $'\e[48;5;16m '; }
marked 4 || fail "entry 1 not marked: $(screen_colours | sed -n 4p | cat -v)"
marked 7 && fail "entry 4 still marked"
choose_entry "End program"
wait_for_exit
echo "PASS"
