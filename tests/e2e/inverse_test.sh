#!/bin/bash
# Linear algebra in the English program: [4, 7; 2, 6] typed into slot A,
# inverted, and the inverse saved into slot B.
E2E_NAME=inverse
source "$(dirname "$0")/tmux_lib.sh"

# Rows [4 7; 2 6], typed column by column.
start_with_matrix_a 2 2 4 2 7 6
tm send-keys s
choose_entry "Find inverse matrix"
wait_for "State memory field of matrix (0 cancels):"
screen_text | grep -qF "The matrix must be square (m=n) and invertible." || fail "no intro line"
tm send-keys a
wait_for "A inverted"

[ "$(screen_text | sed -n 2p)" = "    0.60    -0.70" ] || fail "row 2 reads '$(screen_text | sed -n 2p)'"
[ "$(screen_text | sed -n 3p)" = "   -0.20     0.40" ] || fail "row 3 reads '$(screen_text | sed -n 3p)'"
# The values in LightGreen: SGR 92, 256-colour 10 or 83, or 24-bit 55ff55 (the
# first one's colour may be set on the row above, so look at the second).
screen_colours | sed -n 2p | grep -qE '(\[|;)(92|38;5;(10|83)|38;2;85;255;85)(;[0-9;]*)?m +-0\.70' ||
  fail "values not in LightGreen: $(screen_colours | sed -n 2p | cat -v)"

tm send-keys x
wait_for "Save matrix (Y/N)?"
tm send-keys y
wait_for "Unused memory fields: B,C"
tm send-keys b
wait_for "Do you want to stay (H)ere"
# Another pass lists both matrices; B holds the inverse.
tm send-keys h
wait_for "Saved matrixes: A,B"
tm send-keys b
wait_for "B inverted"
[ "$(screen_text | sed -n 2p)" = "    4.00     7.00" ] || fail "the inverse of B reads '$(screen_text | sed -n 2p)'"
tm send-keys x
wait_for "Save matrix (Y/N)?"
tm send-keys n
wait_for "Do you want to stay (H)ere"
tm send-keys s
wait_for "Ortonormalisation (Gram-Schmidt)"
echo "ok"
