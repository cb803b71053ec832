#!/bin/bash
# What a step of the turning wire frame writes to tmux, read from the pane's
# output (pipe-pane): no clearing of the screen, and at most twice what the
# cells that changed cost alone (each its character and its colour), at
# 80 x 25 and 120 x 40.
E2E_NAME=viewer_steps_symbols
source "$(dirname "$0")/tmux_lib.sh"

start_english
projection_graphic_question
tm send-keys y
picture_up() { ! screen_text | grep -qF "PROJECTION"; }
eventually picture_up || fail "no wire frame after y"

out="$WORK/output"
: >"$out"
tm pipe-pane -O -t e2e "cat >> $out"
size() { stat -c %s "$out"; }
# Waits until the output has grown past $1 and then stood still for 0.2 s,
# or for 1.5 s without growing (a step that changed nothing).
settle() {
  local from=$1 last now still=0 deadline=$((SECONDS + 2))
  last=$(size)
  while [ $SECONDS -lt $deadline ]; do
    sleep 0.05
    now=$(size)
    if [ "$now" != "$last" ]; then still=0; last=$now; else still=$((still + 1)); fi
    [ "$now" -gt "$from" ] && [ $still -ge 4 ] && return
  done
}

steps_fit() {
  local step before after from to bytes cells cost total=0 totalCells=0
  for step in 1 2 3 4 5 6 7 8; do
    screen_colours >"$WORK/before"
    from=$(size)
    tm send-keys Right
    settle "$from"
    to=$(size)
    screen_colours >"$WORK/after"
    bytes=$((to - from))
    read -r cells cost <<<"$("$ZYRAK_DIR/zyrak_changed_cells" "$WORK/before" "$WORK/after" |
      sed 's/cells=\([0-9]*\) bytes=\([0-9]*\)/\1 \2/')"
    tail -c "$bytes" "$out" | grep -qF $'\e[2J' && fail "step $step cleared the screen"
    [ "$bytes" -le $((2 * cost + 16)) ] || fail "step $step: $bytes bytes for $cells cells ($cost bytes alone)"
    total=$((total + bytes)) totalCells=$((totalCells + cells))
  done
  echo "$1: $total bytes for $totalCells changed cells in 8 steps"
  [ "$totalCells" -gt 0 ] || fail "nothing turned"
}

steps_fit "80x25"
tm resize-window -t e2e -x 120 -y 40
wait_for_format '#{window_width}x#{window_height}' "120x40"
sleep 0.5
steps_fit "120x40"
tm pipe-pane -t e2e
tm resize-window -t e2e -x 80 -y 25
tm send-keys Escape
wait_for "Do you want to stay (H)ere"
echo "PASS"
