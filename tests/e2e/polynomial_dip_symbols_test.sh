#!/bin/bash
# The graph of x^3 - 2x + 1 on [-2, 2] in tmux dips below the x-axis between
# its roots 0.618 and 1 by less than a cell: where the curve shares cells
# with the axis and the hatching it is drawn in its own colour (it is drawn
# after them), so the Yellow curve is one piece of Yellow dots alone from
# x = -2 to x = 2 at 80 x 25, 120 x 40 and 200 x 60, and the White axis is
# still there.
E2E_NAME=polynomial_dip_symbols
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/symbol_art_lib.sh"

start_english
integral_graph_question "3 1 0 -2 1" -2 2
tm send-keys y
wait_for "Press a key!"

# At 256 colours Yellow is 227 and White 231.
yellow="38;5;227" white="38;5;231"
# The curve is one piece of its own, and reaches as far left and right as
# the axis does, less the axis's arrowhead on the right (a few dots).
curve_whole() {
  local pieces curve axis
  pieces=$(colour_pieces)
  curve=$(echo "$pieces" | grep "^$yellow dots=[0-9]* pieces=1 own=1 ") || return 1
  axis=$(echo "$pieces" | grep "^$white dots=") || return 1
  local cl cr al ar
  IFS=- read -r cl cr <<<"$(echo "$curve" | sed 's/.* span=\([0-9-]*\) .*/\1/')"
  IFS=- read -r al ar <<<"$(echo "$axis" | sed 's/.* span=\([0-9-]*\) .*/\1/')"
  [ "$cl" -le $((al + 1)) ] && [ "$cr" -ge $((ar - 3 - (ar - al) / 100)) ]
}
for size in "80 25" "120 40" "200 60"; do
  read -r columns rows <<<"$size"
  tm resize-window -t e2e -x "$columns" -y "$rows"
  wait_for_format '#{window_width}x#{window_height}' "${columns}x${rows}"
  eventually at_least fullest_row $((columns * 2 / 3)) || fail "no x-axis across $size"
  eventually curve_whole || fail "the curve is broken at $size: $(colour_pieces)"
done
tm resize-window -t e2e -x 80 -y 25
wait_for_format '#{window_width}x#{window_height}' "80x25"

tm send-keys x
wait_for "or return to the (M)ain menu"
tm send-keys m
wait_for "End program"
choose_entry "End program"
wait_for_exit
echo "PASS"
