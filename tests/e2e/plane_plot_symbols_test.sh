#!/bin/bash
# The angle between two plane vectors from the English main menu, drawn in
# tmux: symbol art with both axes and the "Press a key!" line on the bottom
# row, the two Yellow vectors (arrowheads and all) one piece and the White
# axes whole, at 80 x 25 and in larger windows; a key brings the text screen
# back as it was, then the after-result prompt.
E2E_NAME=plane_plot_symbols
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/symbol_art_lib.sh"

start_english
choose_entry "2D - Vectors"
wait_for "2D - Angle between vectors"
choose_entry "2D - Angle between vectors"
wait_for "ANGLE BETWEEN VECTORS IN THE PLANE"
tm send-keys 3 Enter 4 Enter
tm send-keys -- -2
tm send-keys Enter
tm send-keys -- -1
tm send-keys Enter
wait_for "Graphic (Y/N)?"
pane_row 15 | grep -qF "Angle: 153.43494882°" || fail "row 15: '$(pane_row 15)'"
before=$(top_rows 21)

tm send-keys y
wait_for "Press a key!"
pane_row 25 | grep -qF "Press a key!" || fail "Press a key! not on the bottom row"
screen_text | grep -qF "ANGLE BETWEEN" && fail "the text screen shows through the picture"
# The X axis spans most of the picture's 67 columns, the Y axis its 25 rows.
eventually at_least fullest_row 55 || fail "no X axis"
eventually at_least fullest_column 22 || fail "no Y axis"
# At 256 colours Yellow is 227 and White 231.
yellow="38;5;227" white="38;5;231"
eventually one_piece "$yellow" || fail "the vectors are broken: $(colour_pieces)"
eventually joined "$yellow" "$white" || fail "the axes are broken: $(colour_pieces)"
for size in "120 40" "200 60" "80 25"; do
  read -r columns rows <<<"$size"
  tm resize-window -t e2e -x "$columns" -y "$rows"
  wait_for_format '#{window_width}x#{window_height}' "${columns}x${rows}"
  eventually at_least fullest_column $((rows - 3)) || fail "the picture does not fill $size"
  eventually one_piece "$yellow" || fail "the vectors are broken at $size: $(colour_pieces)"
  eventually joined "$yellow" "$white" || fail "the axes are broken at $size: $(colour_pieces)"
done
wait_for "Press a key!"

tm send-keys x
wait_for "or return to the (S)ubmenu"
[ "$(top_rows 21)" = "$before" ] || fail "the text screen did not come back as it was"
screen_text | grep -qF "Press a key!" && fail "the picture's text stayed"
tm send-keys s
wait_for "2D - Angle between vectors"
choose_entry "Return to main menu"
wait_for "End program"
choose_entry "End program"
wait_for_exit
echo "PASS"
