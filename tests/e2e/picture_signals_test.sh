#!/bin/bash
# SIGTERM, SIGHUP and SIGINT while a picture is up: the plane plot, the
# polynomial graph and the turnable wire frame. Each run ends with the
# signal's exit code, says nothing, and leaves the terminal as the shell had
# it: main screen, cursor shown, auto-wrap on, echo and canonical input, and
# the kitty keyboard mode popped again.
#
# tmux itself has no kitty keyboard protocol, so each run is told it has one:
# the program is started outside tmux's name (TMUX unset) with the protocol's
# reply to its start-up question already typed ahead. The wire frame then
# pushes the key-event flags, and everything the program writes is logged, so
# the log shows whether they were popped before the main screen came back.
E2E_NAME=picture_signals
source "$(dirname "$0")/tmux_lib.sh"

start_tmux
tm send-keys "ulimit -c 0" Enter

# The places: the menu entries from the English main menu to the screen,
# then the keys to its "Graphic (Y/N)?" question.
declare -A entries_to=(
  [plane]="2D - Vectors|2D - Angle between vectors"
  [graph]="Integral & differential quotient for polynomial"
  [viewer]="3D - Vectors|3D - Projection of vector onto vector"
)
declare -A keys_to=(
  [plane]="3 Enter 4 Enter -2 Enter -1 Enter"
  [graph]="3 Enter 1 Enter 0 Enter -4 Enter 0 Enter -2 Enter 2.5 Enter"
  [viewer]="1 Enter 2 Enter 3 Enter 4 Enter 0 Enter 1 Enter"
)
# Each signal: its exit code and the line the shell prints about the ended job.
signals=("TERM 143 Terminated" "HUP 129 Hangup" "INT 130 -")

drawn_cells() { screen_text | LC_ALL=C.UTF-8 sed 's/ //g' | tr -d '\n' | LC_ALL=C.UTF-8 wc -m; }
picture_up() {
  case $1 in
    viewer) ! screen_text | grep -qF "PROJECTION" && [ "$(drawn_cells)" -ge 20 ] ;;
    *) screen_text | grep -qF "Press a key!" ;;
  esac
}

# Starts zyrak with the kitty protocol's reply typed ahead (while the shell
# waits, with echo off so it does not show) and goes to the picture at $1.
start_picture() {
  local place=$1 run=$2
  tm pipe-pane -o "cat > $WORK/out.$run"
  local wait="until [ -e $WORK/go.$run ]; do sleep 0.05; done"
  tm send-keys "clear; stty -echo; echo READY; $wait; stty echo; env -u TMUX TERM=xterm-256color ./zyrak 2> $WORK/err.$run" Enter
  wait_for READY
  tm send-keys -l $'\e[?1u'
  sleep 0.2
  touch "$WORK/go.$run"
  wait_for "CHOICE OF LANGUAGE:"
  tm send-keys Down Enter
  wait_for "End program"
  local entry entries key
  IFS='|' read -ra entries <<<"${entries_to[$place]}"
  for entry in "${entries[@]}"; do choose_entry "$entry"; done
  sleep 0.3  # the screen opens
  for key in ${keys_to[$place]}; do tm send-keys -- "$key"; done
  wait_for "Graphic (Y/N)?"
  tm send-keys y
  eventually picture_up "$place" || fail "$place: no picture after y"
}

# What the shell's screen shows after the run: the marker, the shell's word
# about the job and its prompt, nothing from the program.
expect_quiet() {
  local run=$1 report=$2 want
  want=$'READY\n'
  [ "$report" = - ] || want+="$report"$'\n'
  want+='$'
  local deadline=$((SECONDS + 20)) have
  until have=$(screen_text | sed '/^ *$/d; s/ *$//') && [ "$have" = "$want" ]; do
    [ $SECONDS -lt $deadline ] || fail "$run: the screen after the run is not the shell's alone"
    sleep 0.05
  done
  [ -s "$WORK/err.$run" ] && fail "$run: printed on standard error: $(cat "$WORK/err.$run")"
  return 0
}

# The kitty flags pushed by the program are popped again, on the alternate
# screen, before the main screen is back.
expect_keyboard_mode_back() {
  local place=$1 run=$2
  tm pipe-pane  # stops the log
  local log
  log=$(LC_ALL=C tr '\033\030' 'E#' < "$WORK/out.$run")
  local pushed=${log##*"E[>11u"} main=${log##*"E[?1049l"}
  if [ "$place" = viewer ]; then
    [ "$pushed" != "$log" ] || fail "$run: the wire frame did not turn the key events on"
  fi
  [ "$pushed" = "$log" ] && return 0
  local popped=${pushed%%"E[<u"*}
  [ "$popped" != "$pushed" ] || fail "$run: the key events stayed on"
  [ ${#pushed} -gt ${#main} ] && [ ${#popped} -lt $((${#pushed} - ${#main})) ] ||
    fail "$run: the main screen came back before the key events were off"
}

for place in plane graph viewer; do
  for entry in "${signals[@]}"; do
    read -r signal code report <<< "$entry"
    run=$place-$signal
    start_picture "$place" "$run"
    pid=$(zyrak_pid) || fail "$run: no zyrak process in the pane"
    kill -"$signal" "$pid"
    wait_for_exit
    expect_quiet "$run" "$report"
    expect_keyboard_mode_back "$place" "$run"
    status=$(last_status)
    [ "$status" = "rc=$code" ] || fail "$run: $status"
    expect_terminal_restored
  done
done

# The shell still works.
tm send-keys "clear; echo 'still'\"-\"'here'" Enter
wait_for "still-here"
echo "PASS"
