#!/bin/bash
# The sample plot in tmux, which passes no images: symbol art with both axes
# visible and "Press a key!" as text on the bottom row, drawn anew at a new
# size, and after a key the text screen exactly as it was.
E2E_NAME=picture_symbols
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/symbol_art_lib.sh"
DEMO="$ZYRAK_DIR/zyrak_plot_demo"
[ -x "$DEMO" ] || { echo "FAIL: no zyrak_plot_demo beside $ZYRAK"; exit 1; }

start_tmux
tm send-keys "clear; TERM=xterm-256color ./zyrak_plot_demo" Enter
wait_for "g shows the plot"
screen_text | grep -qF "Pictures: symbols" || fail "not symbol art in tmux"
before=$(screen_colours)

tm send-keys g
wait_for "Press a key!"
pane_row 25 | grep -qF "Press a key!" || fail "Press a key! not on the bottom row"
screen_text | grep -qF "Plot demo" && fail "the text screen shows through the picture"
# The X axis spans most of the picture's 67 columns, the Y axis its 25 rows.
eventually at_least fullest_row 55 || fail "no X axis"
eventually at_least fullest_column 22 || fail "no Y axis"
eventually joined "38;5;231" "38;5;227" "38;5;87" || fail "the lines are broken: $(colour_pieces)"

tm resize-window -x 120 -y 40
text_on_row_40() { pane_row 40 | grep -qF "Press a key!"; }
eventually text_on_row_40 || fail "the picture was not drawn anew at 120 x 40"
eventually at_least fullest_row 90 || fail "no X axis at 120 x 40"
eventually at_least fullest_column 36 || fail "no Y axis at 120 x 40"
tm resize-window -x 80 -y 25

tm send-keys x
same_as_before() { [ "$(screen_colours)" = "$before" ]; }
eventually same_as_before || fail "the text screen did not come back as it was"
tm send-keys q
wait_for_format '#{alternate_on}' 0
echo "PASS"
