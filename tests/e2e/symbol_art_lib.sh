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
