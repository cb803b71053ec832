#!/bin/bash
# Roots in a polynomial from the English main menu: x^3 - x on [-2, 2] lists
# -1.0000, 0.0000 and 1.0000 on rows 2 to 4, then M back to the main menu.
E2E_NAME=polynomial_roots
source "$(dirname "$0")/tmux_lib.sh"

start_english
choose_entry "Roots in a polynomial"
wait_for "ROOTS IN A POLYNOMIAL"
tm send-keys 3 Enter
wait_for "State coefficient to the term of 3. grad:"
tm send-keys 1 Enter 0 Enter
tm send-keys -- -1 Enter
wait_for "State constant:"
tm send-keys 0 Enter
wait_for "State start of interval for root seeking:"
tm send-keys -- -2 Enter
wait_for "State end of interval for root seeking:"
tm send-keys 2 Enter
wait_for "or return to the (M)ain menu"

[ "$(row 1 | tr -d ' ')" = "" ] || fail "row 1 not empty: '$(row 1)'"
[ "$(row 2 | cut -c1-17)" = " 1. root: -1.0000" ] || fail "row 2: '$(row 2)'"
[ "$(row 3 | cut -c1-17)" = " 2. root:  0.0000" ] || fail "row 3: '$(row 3)'"
[ "$(row 4 | cut -c1-17)" = " 3. root:  1.0000" ] || fail "row 4: '$(row 4)'"
[ "$(row 5 | tr -d ' ')" = "" ] || fail "row 5 not empty: '$(row 5)'"

tm send-keys m
wait_for "main menu"
choose_entry "End program"
wait_for_exit
echo "PASS"
