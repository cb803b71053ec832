#!/bin/bash
# Start-up to "End program" in tmux with each colour depth: the title screen,
# the language menu with its colours, the English main menu, exit code 0 and
# the terminal given back.
E2E_NAME=menu
source "$(dirname "$0")/tmux_lib.sh"

start_tmux

run_once() {
  local settings=$1 cyan=$2 n=$3
  local rc="$WORK/rc.$n"
  tm send-keys "clear; echo BEFORE-$n; $settings ./zyrak; echo \"rc=\$?\" > $rc" Enter
  wait_for "TOVREL"
  wait_for "Presents"
  wait_for_format '#{alternate_on}' 1
  wait_for "CHOICE OF LANGUAGE:"
  for text in "Zyrak V4.1" "Dansk version" "English version" "Your choice?"; do
    screen_text | grep -qF "$text" || fail "$settings: no '$text' on the title screen"
  done
  # The menu box is Cyan at this depth.
  screen_colours | grep -F "CHOICE OF LANGUAGE:" | grep -qF "$cyan" ||
    fail "$settings: menu box not $cyan: $(screen_colours | grep -F 'CHOICE OF' | cat -v)"
  [ "$(pane '#{cursor_flag}')" = 0 ] || fail "$settings: cursor visible in the menu"

  tm send-keys Down Enter
  wait_for "main menu"
  wait_for "End program"
  tm send-keys Up          # from the first entry round to the last, End program
  tm send-keys Enter
  [ "$(wait_for_file "$rc")" = "rc=0" ] || fail "$settings: exit code $(cat "$rc")"
  wait_for "BEFORE-$n"    # the main screen is back
  expect_terminal_restored
}

run_once "TERM=xterm-256color" $'\e[48;5;37m' 1
run_once "TERM=screen" $'\e[46m' 2
run_once "TERM=xterm-256color COLORTERM=truecolor" $'\e[48;2;0;170;170m' 3
run_once "TERM=xterm-direct" $'\e[48;2;0;170;170m' 4  # terminfo says RGB (or the name does)
echo "PASS"
