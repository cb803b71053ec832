# Helpers for looking at symbol art in a tmux pane; sourced after tmux_lib.sh.

pane_row() { screen_text | sed -n "$1p"; }
# The screen with every drawn cell as "x", one character a cell.
drawn_cells() { screen_text | LC_ALL=C.UTF-8 sed 's/[^ ]/x/g'; }
# The most drawn cells in one row, and in one column.
fullest_row() { drawn_cells | awk '{ n = gsub("x", "x"); if (n > m) m = n } END { print m + 0 }'; }
fullest_column() {
  drawn_cells | awk '{ for (i = 1; i <= length($0); i++) if (substr($0, i, 1) == "x") seen[i]++ }
                     END { for (k in seen) if (seen[k] > m) m = seen[k]; print m + 0 }'
}
at_least() { [ "$("$1")" -ge "$2" ]; }

# The first $1 rows of the pane with their colours.
top_rows() { screen_colours | head -n "$1"; }

# The symbol art's colours read back into dots (braille dots, quadrant
# quarters), a line each: "<SGR colour> dots=N pieces=P through=T" (see
# symbol_pieces.cpp): P pieces of its own, T when it may run on through
# other colours' dots.
colour_pieces() { screen_colours | "$ZYRAK_DIR/zyrak_symbol_pieces"; }
# Each colour $@ (as tmux writes it, "38;5;227") is drawn, in one piece of
# its own.
one_piece() {
  local pieces colour
  pieces=$(colour_pieces)
  for colour in "$@"; do echo "$pieces" | grep -q "^$colour dots=[0-9]* pieces=1 " || return 1; done
}
# Each colour $@ is drawn, and every colour drawn joins into one piece with
# the lines it touches: no gaps.
joined() {
  local pieces colour
  pieces=$(colour_pieces)
  echo "$pieces" | grep -qv " through=1$" && return 1
  for colour in "$@"; do echo "$pieces" | grep -q "^$colour dots=" || return 1; done
}
