#!/bin/bash
# Results whose last digits depend on being printed from their extended
# values, negative zeros, a negative variance, a variance and savings and
# loans without cancellation, a snapped zero in the echelon form and the
# length of a tiny column, in both languages of the real program.
E2E_NAME=exact_results
source "$(dirname "$0")/tmux_lib.sh"

run_language() {
  local lang=$1
  tm send-keys "clear; TERM=xterm-256color ./zyrak" Enter
  wait_for "CHOICE OF LANGUAGE:"
  if [ "$lang" = en ]; then
    tm send-keys Down Enter
    wait_for "End program"
    local main="main menu" sub="submenu" stay=h leave_main=m leave_sub=s question="Do you want to stay (H)ere"
    local linear="Linear algebra" area="Area, volume and circumference" probability="Computation of probability"
    local point_line="Distance from point to line" point_point="Distance from point to point + the lines equation"
    local parallelogram=Parallelogram circle=Circle sphere=Sphere back="Return to main menu" end="End program"
    local enter="Enter matrixes" to_echelon="Convert to echelon" gram_schmidt="Ortonormalisation (Gram-Schmidt)"
    local area_label="Area:" volume="Volume:" distance="Distance:" equation="Equation:"
    local variance="Variation:  " dispersion="Dispersion: " negative="none, the variation is negative"
    local slot_prompt="Which memory field do you wish to use (0 cancels):" rows="Rows (m):" columns="Columns (n):"
    local echelon="A converted to echelon" orthonormal="Ortonormalised matrix B" save="Save matrix (Y/N)?" no=n
    local interest="Computation of interest" savings="Annuity savings" loan="Annuity loan"
    local final="Final capital: :" payment="Repayment and interest per. period:"
  else
    tm send-keys Enter
    wait_for "Afslut program"
    local main="hovedmenu" sub="undermenu" stay=b leave_main=h leave_sub=u question="Vil du (B)live her"
    local linear="Lineær algebra" area="Rumfang, Areal, Omkreds" probability="Sandsynlighedsregning"
    local point_line="Afstand fra punkt til linje" point_point="Afstand fra punkt til punkt + linjens ligning"
    local parallelogram=Parallelogram circle=Cirkel sphere=Kugle back="Tilbage til hovedmenu" end="Afslut program"
    local enter="Indtast matricer" to_echelon="Omform til echelonform" gram_schmidt="Ortonomalisering (Gram-Schmidt)"
    local area_label="Areal:" volume="Rumfang:" distance="Afstand:" equation="Ligning:"
    local variance="Variation:  " dispersion="Spredning:  " negative="ingen, variansen er negativ"
    local slot_prompt="Hvilket lagerfelt ønsker du at benytte (0 afbryder):" rows="Rækker (m):" columns="Søjler (n):"
    local echelon="A omformet til echelonform" orthonormal="Ortonormaliseret matrix B" save="Gem matrix (J/N)?" no=n
    local interest="Rentesregning" savings="Annuitetsopsparing" loan="Annuitetslån"
    local final="Slutkapital:" payment="Ydelse pr. termin:"
  fi

  choose_entry "$area"
  wait_for "$sub"
  choose_entry "$parallelogram"
  type_numbers 123456789.123 987654321.987
  expect_row 9 "$area_label 121932631355968596.0000000"
  tm send-keys $stay
  type_numbers -2 0
  expect_row 9 "$area_label -0.0000000"
  tm send-keys $leave_sub
  wait_for "$sub"
  choose_entry "$circle"
  type_numbers 4690000
  expect_row 7 "$area_label 69102786167626.4511000"
  tm send-keys $stay
  type_numbers 6020
  expect_row 7 "$area_label 113852574.4031555"
  tm send-keys $leave_sub
  wait_for "$sub"
  choose_entry "$sphere"
  type_numbers -758
  expect_row 9 "$volume -1824299865.8589491"
  tm send-keys $leave_sub
  wait_for "$sub"
  choose_entry "$back"
  wait_for "$main"

  choose_entry "$point_line"
  type_numbers -863 57.06 370 -893400000000
  expect_row 17 "$distance 1035224891.0366047"
  tm send-keys $leave_main
  wait_for "$main"
  choose_entry "$point_point"
  type_numbers -253 8386860000000 -546 0
  expect_row 18 "$equation Y = 28624095563.1399 X + 15628756177474.4027"
  tm send-keys $leave_main
  wait_for "$main"

  choose_entry "$probability"
  type_numbers 2 -307 22 -937752703490000 78
  expect_row 14 "$variance 150901630806022338000000000000.0000000"
  expect_row 15 "$dispersion 388460591059147.6440000"
  tm send-keys $stay
  local pair first second
  for pair in "10000.1 10000.2" "123456.7 123456.8" "1000000.1 1000000.2"; do
    read -r first second <<<"$pair"
    type_numbers 2 "$first" 50 "$second" 50
    expect_row 14 "$variance  0.0025000"
    expect_row 15 "$dispersion  0.0500000"
    tm send-keys $stay
  done
  type_numbers 2 1000001 -50 1000000 150
  expect_row 14 "$variance -0.7500000"
  expect_row 15 "$dispersion $negative"
  tm send-keys $stay
  type_numbers 2 1e-200 50 1e-200 50
  expect_row 14 "$variance  0.0000000"
  expect_row 15 "$dispersion  0.0000000"
  tm send-keys $leave_main
  wait_for "$main"

  # Tiny rates give what a rate of 0 gives.
  choose_entry "$interest"
  wait_for "$sub"
  choose_entry "$savings"
  type_numbers 100 1e-12 12
  expect_row 11 "$final 1200.0000000"
  tm send-keys $stay
  type_numbers 100 1e-15 12
  expect_row 11 "$final 1200.0000000"
  tm send-keys $leave_sub
  wait_for "$sub"
  choose_entry "$loan"
  type_numbers 10000 1e-15 10
  expect_row 11 "$payment 1000.0000000"
  tm send-keys $leave_sub
  wait_for "$sub"
  choose_entry "$back"
  wait_for "$main"

  # [2, 4; 1, 3] into A and [1e-300; 0] into B, values typed column by column.
  choose_entry "$linear"
  wait_for "$sub"
  local slot size values
  for slot in "a 2 2 2 1 4 3" "b 2 1 1e-300 0"; do
    read -r slot size columns_typed values <<<"$slot"
    choose_entry "$enter"
    wait_for "$slot_prompt"
    tm send-keys "$slot"
    wait_for "$rows"
    # shellcheck disable=SC2086
    type_numbers "$size" "$columns_typed" $values
    wait_for "$question"
    tm send-keys $leave_sub
    wait_for "$sub"
  done
  choose_entry "$to_echelon"
  tm send-keys a
  wait_for "$echelon"
  expect_row 2 "    1.00     0.00"
  expect_row 3 "    0.00     1.00"
  tm send-keys x
  wait_for "$save"
  tm send-keys $no
  tm send-keys $leave_sub
  wait_for "$sub"
  choose_entry "$gram_schmidt"
  tm send-keys b
  wait_for "$orthonormal"
  expect_row 2 "    1.00"
  expect_row 3 "    0.00"
  tm send-keys x
  wait_for "$save"
  tm send-keys $no
  tm send-keys $leave_sub
  wait_for "$sub"
  choose_entry "$back"
  wait_for "$main"

  choose_entry "$end"
  wait_for_exit
}

start_tmux
run_language en
run_language da
echo "PASS"
