#!/bin/bash
# The graph of x^3 - 4x on [-2, 2.5] from the English main menu, in tmux:
# symbol art with the x-axis across the picture, the curve, the axis and the
# hatching all joined, and "Press a key!" on the bottom row; a key brings the
# results back as they were.
E2E_NAME=polynomial_graph_symbols
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/symbol_art_lib.sh"

start_english
integral_graph_question "3 1 0 -4 0" -2 2.5
pane_row 11 | grep -qF "Determinate integral: 1.2656" || fail "row 11: '$(pane_row 11)'"
before=$(top_rows 21)

tm send-keys y
wait_for "Press a key!"
pane_row 25 | grep -qF "Press a key!" || fail "Press a key! not on the bottom row"
screen_text | grep -qF "Determinate integral" && fail "the text screen shows through the picture"
eventually at_least fullest_row 55 || fail "no x-axis"
eventually joined || fail "the graph is broken: $(colour_pieces)"

tm send-keys x
wait_for "or return to the (M)ain menu"
[ "$(top_rows 21)" = "$before" ] || fail "the text screen did not come back as it was"
tm send-keys m
wait_for "End program"
choose_entry "End program"
wait_for_exit
echo "PASS"
