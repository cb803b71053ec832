#!/bin/bash
# Linear algebra in the English program: a 3 x 3 matrix typed into slot A,
# column by column, and its determinant on row 12.
E2E_NAME=determinant
source "$(dirname "$0")/tmux_lib.sh"

# Rows [2 -1 5; 1 3 0; 0 4 6], typed column by column.
start_with_matrix_a 3 3 2 1 0 -1 3 4 5 0 6
tm send-keys s
choose_entry "Determinant"
wait_for "State memory field of matrix (0 cancels):"
screen_text | grep -qF "Saved matrixes: A" || fail "slot A is not listed"
tm send-keys a
wait_for "Determinant:"

row12=$(screen_text | sed -n 12p)
[ "$row12" = "Determinant:    62.00" ] || fail "row 12 reads '$row12'"
# The value in LightGreen: SGR 92, 256-colour 10 or 83, or 24-bit 55ff55.
screen_colours | sed -n 12p | grep -qE '(\[|;)(92|38;5;(10|83)|38;2;85;255;85)(;[0-9;]*)?m +62\.00' ||
  fail "value not in LightGreen: $(screen_colours | sed -n 12p | cat -v)"

tm send-keys s
wait_for "Ortonormalisation (Gram-Schmidt)"
echo "ok"
