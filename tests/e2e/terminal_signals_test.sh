#!/bin/bash
# SIGTERM, SIGHUP, a crash and Ctrl-C in the middle of a run: the program
# ends with the signal's exit code and the shell gets its terminal back.
E2E_NAME=signals
source "$(dirname "$0")/tmux_lib.sh"

start_tmux

start_zyrak() {
  tm send-keys "clear; echo BEFORE-$1" Enter
  wait_for "BEFORE-$1"
  tm send-keys "TERM=xterm-256color ./zyrak" Enter
  wait_for "CHOICE OF LANGUAGE:"
}

# SIGTERM from outside, in the language menu.
start_zyrak term
pid=$(zyrak_pid) || fail "no zyrak process in the pane"
kill -TERM "$pid"
wait_for_exit
wait_for "BEFORE-term"
status=$(last_status)
[ "$status" = "rc=143" ] || fail "SIGTERM: $status"
expect_terminal_restored

# A hang-up and a crash, during the title screen's pause.
tm send-keys "ulimit -c 0" Enter
for signal in HUP:129 SEGV:139; do
  name=${signal%:*}
  tm send-keys "clear; echo BEFORE-$name" Enter
  wait_for "BEFORE-$name"
  tm send-keys "TERM=xterm-256color ./zyrak" Enter
  wait_for "TOVREL"
  pid=$(zyrak_pid) || fail "no zyrak process in the pane"
  kill -"$name" "$pid"
  wait_for_exit
  wait_for "BEFORE-$name"
  status=$(last_status)
  [ "$status" = "rc=${signal#*:}" ] || fail "SIG$name: $status"
  expect_terminal_restored
done

# Ctrl-C in the main menu.
start_zyrak int
tm send-keys Down Enter
wait_for "main menu"
tm send-keys C-c
wait_for_exit
wait_for "BEFORE-int"
status=$(last_status)
[ "$status" = "rc=130" ] || fail "Ctrl-C: $status"
expect_terminal_restored

# The shell still works.
tm send-keys "clear; echo 'still'\"-\"'here'" Enter
wait_for "still-here"
echo "PASS"
