#!/bin/bash
# Interest, areas and volumes, plane geometry and probability from both main
# menus: each screen is reached by its entry's text (the entries sit at
# different numbers in the two languages), computes one case, and its leave
# key goes back to the menu it came from.
E2E_NAME=other_calculators
source "$(dirname "$0")/tmux_lib.sh"

# One computation: the screen's title, the inputs, the result row and its start.
compute() {
  local title=$1 result_row=$2 result=$3
  shift 3
  wait_for "$title"
  type_numbers "$@"
  expect_row_start "$result_row" "$result"
}

run_language() {
  local lang=$1
  tm send-keys "clear; TERM=xterm-256color ./zyrak" Enter
  wait_for "CHOICE OF LANGUAGE:"
  if [ "$lang" = en ]; then
    tm send-keys Down Enter
    wait_for "End program"
    local main="main menu" sub="submenu" leave_main=m leave_sub=s
    local interest="Computation of interest" area="Area, volume and circumference"
    local intersection="Lines intersection" probability="Computation of probability"
    local point_line="Distance from point to line" point_point="Distance from point to point + the lines equation"
    local back="Return to main menu" end="End program"
    local computations=("Extrapolation of capital" "Annuity savings" "Annuity loan")
    local figure_entries=(Parallelogram Circle Cylinder Trapezium Sphere Cone Ellipse)
    local capital="Final capital: 1628.8946268" savings="Final capital: : 1257.7892536"
    local loan="Repayment and interest per. period: 1295.0457497"
    local figures=("PARALLELOGRAM|9|Area:  6.0000000|2 3" "CIRCLE|7|Area:  3.1415927|1"
      "CYLINDER|9|Curved surface: 12.5663706|1 2" "TRAPEZIUM|11|Area:  8.0000000|2 3 5"
      "SPHERE|9|Volume: 113.0973355|3" "CONE|11|Curved surface: 47.1238898|3 4 5"
      "ELLIPSE|8|Area: 18.8495559|2 3")
    local titles=("EXTRAPOLATION OF CAPITAL" "ANNUITY SAVINGS" "ANNUITY LOAN" "LINES INTERSECTION"
      "COMPUTATION OF PROBABILITY" "DISTANCE FROM POINT TO LINE" "DISTANCE FROM POINT TO POINT")
    local crossing_row=18 crossing="Point of intersection:  X:  1.0000000 Y:  1.0000000"
    local mean="Average: 17.0000000" distance_line="Distance:  0.7071068" distance_points="Distance:  4.4721360"
  else
    tm send-keys Enter
    wait_for "Afslut program"
    local main="hovedmenu" sub="undermenu" leave_main=h leave_sub=u
    local interest="Rentesregning" area="Rumfang, Areal, Omkreds"
    local intersection="Liniers skæringspunkt" probability="Sandsynlighedsregning"
    local point_line="Afstand fra punkt til linje" point_point="Afstand fra punkt til punkt + linjens ligning"
    local back="Tilbage til hovedmenu" end="Afslut program"
    local computations=("Kapitalfremskrivning" "Annuitetsopsparing" "Annuitetslån")
    local figure_entries=(Parallelogram Cirkel Cylinder Trapez Kugle Kegle Ellipse)
    local capital="Slutkapital: 1628.8946268" savings="Slutkapital: 1257.7892536" loan="Ydelse pr. termin: 1295.0457497"
    local figures=("PARALLELOGRAM|9|Areal:  6.0000000|2 3" "CIRKEL|7|Areal:  3.1415927|1"
      "CYLINDER|9|Krumme overflade: 12.5663706|1 2" "TRAPEZ|11|Areal:  8.0000000|2 3 5"
      "KUGLE|9|Rumfang: 113.0973355|3" "KEGLE|11|Krumme overflade: 47.1238898|3 4 5"
      "ELLIPSE|8|Areal: 18.8495559|2 3")
    local titles=("KAPITALFREMSKRIVNING" "ANNUITETSOPSPARING" "ANNUITETSLÅN" "LINIERS SKÆRINGSPUNKT"
      "SANDSYNLIGHEDSREGNING" "AFSTAND FRA PUNKT TIL LINJE" "AFSTAND FRA PUNKT TIL PUNKT")
    local crossing_row=17 crossing="Skæringspunkt:  X:  1.0000000 Y:  1.0000000"
    local mean="Middelværdi: 17.0000000" distance_line="Afstand:  0.7071068" distance_points="Afstand:  4.4721360"
  fi

  # The interest submenu: each computation, then back to the submenu.
  choose_entry "$interest"
  wait_for "$sub"
  local k results=("$capital" "$savings" "$loan") inputs=("1000 5 10" "100 5 10" "10000 5 10")
  for k in 0 1 2; do
    choose_entry "${computations[k]}"
    # shellcheck disable=SC2086
    compute "${titles[k]}" 11 "${results[k]}" ${inputs[k]}
    tm send-keys $leave_sub
    wait_for "$sub"
  done
  choose_entry "$back"
  wait_for "$main"

  # The area submenu: each of the seven figures.
  choose_entry "$area"
  wait_for "$sub"
  local figure title result_row result numbers
  for k in "${!figures[@]}"; do
    IFS='|' read -r title result_row result numbers <<<"${figures[k]}"
    choose_entry "${figure_entries[k]}"
    # shellcheck disable=SC2086
    compute "$title" "$result_row" "$result" $numbers
    tm send-keys $leave_sub
    wait_for "$sub"
  done
  choose_entry "$back"
  wait_for "$main"

  # The screens straight under the main menu.
  choose_entry "$intersection"
  compute "${titles[3]}" $crossing_row "$crossing" 1 1 2 1 -1 0
  tm send-keys $leave_main
  wait_for "$main"
  choose_entry "$probability"
  compute "${titles[4]}" 13 "$mean" 2 10 30 20 70
  tm send-keys $leave_main
  wait_for "$main"
  choose_entry "$point_line"
  compute "${titles[5]}" 17 "$distance_line" 1 1 0 0
  tm send-keys $leave_main
  wait_for "$main"
  choose_entry "$point_point"
  compute "${titles[6]}" 17 "$distance_points" 1 2 3 6
  expect_row_start 18 "$( [ "$lang" = en ] && echo Equation || echo Ligning ): Y =     2.0000 X +     0.0000"
  tm send-keys $leave_main
  wait_for "$main"

  choose_entry "$end"
  wait_for_exit
}

start_tmux
run_language en
run_language da
echo "PASS"
