#!/bin/bash
# The inverse of [9999 9999 1; 1 9999 9999; 9999 1 9999], in English and in
# Danish: its entries (about +-5e-5) show as 0.00 or -0.00, and saved as B they are kept
# in full, so A * B shows the identity.
E2E_NAME=inverse_multiplies_back
source "$(dirname "$0")/tmux_lib.sh"

# $1 English or Danish.
check_language() {
  local language=$1 linalg enter slot stay submenu inverse inverted save yes arithmetic multiply
  if [ "$language" = English ]; then
    linalg="Linear algebra" enter="Enter matrixes" slot="Which memory field do you wish to use"
    stay="Do you want to stay (H)ere" submenu=s inverse="Find inverse matrix" inverted="A inverted"
    save="Save matrix (Y/N)?" yes=y arithmetic="Addition, subtraction and multiplication"
    multiply="Multiply a matrix by a matrix" first="State memory field of matrix 1:"
    second="State memory field of matrix 2:"
  else
    linalg="Lineær algebra" enter="Indtast matricer" slot="Hvilket lagerfelt ønsker du at benytte"
    stay="Vil du (B)live her eller" submenu=u inverse="Find invers matrix" inverted="A inverteret"
    save="Gem matrix (J/N)?" yes=j arithmetic="Addition, subtraktion og multiplikation"
    multiply="Multiplicer to matricer" first="Angiv lagerfelt for 1. matrix:"
    second="Angiv lagerfelt for 2. matrix:"
  fi
  start_tmux 80 25
  tm send-keys "clear && $ZYRAK" Enter
  wait_for "CHOICE OF LANGUAGE:"
  if [ "$language" = English ]; then tm send-keys Down Enter; else tm send-keys Enter; fi
  choose_entry "$linalg"
  choose_entry "$enter"
  wait_for "$slot"
  tm send-keys a
  type_numbers 3 3 9999 1 9999 9999 9999 1 1 9999 9999  # column by column
  wait_for "$stay"
  tm send-keys "$submenu"
  choose_entry "$inverse"
  tm send-keys a
  wait_for "$inverted"
  # Their signs are those of the true inverse.
  expect_row 2 "    0.00    -0.00     0.00"
  expect_row 3 "    0.00     0.00    -0.00"
  expect_row 4 "   -0.00     0.00     0.00"
  tm send-keys x
  wait_for "$save"
  tm send-keys "$yes"
  wait_for "$slot"
  tm send-keys b
  wait_for "$stay"
  tm send-keys "$submenu"
  choose_entry "$arithmetic"
  choose_entry "$multiply"
  wait_for "$first"
  tm send-keys a
  wait_for "$second"
  tm send-keys b
  wait_for "A * B"
  # The product's rounding noise is pulled to the integer: the identity.
  wait_for "A * B"
  expect_row 2 "    1.00     0.00     0.00"
  expect_row 3 "    0.00     1.00     0.00"
  expect_row 4 "    0.00     0.00     1.00"
  tm kill-server
}

check_language English
check_language Danish
echo "ok"
