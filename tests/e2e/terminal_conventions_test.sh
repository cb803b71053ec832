#!/bin/bash
# The terminal's conventions: a terminal that cannot place the cursor
# (TERM=dumb, or a terminfo entry without cup) is refused with one line on
# standard error and status 1, before anything is drawn; with NO_COLOR the
# screens carry no colour, and bold and reverse video keep apart what colour
# did (the menu box and its marker, number fields, the help window, message
# rows); Ctrl-L draws the screen anew, wiping what another program wrote,
# and is never typed into a field; the pane's title is the program's name.
E2E_NAME=conventions
source "$(dirname "$0")/tmux_lib.sh"

start_tmux

# A terminfo entry of its own that cannot place the cursor.
mkdir "$WORK/terminfo"
printf 'nocup|a terminal without cursor addressing,\n\tam, cols#80, lines#25, bel=^G, cr=\\r, cud1=\\n, ind=\\n,\n' \
  >"$WORK/nocup.src"
tic -o "$WORK/terminfo" "$WORK/nocup.src" || fail "tic"
n=0
for settings in "TERM=dumb" "TERMINFO=$WORK/terminfo TERM=nocup"; do
  n=$((n + 1))
  err="$WORK/err.$n"
  tm send-keys "clear; echo BEFORE-$n; $settings ./zyrak 2> $err" Enter
  [ "$(last_status)" = "rc=1" ] || fail "$settings: not status 1"
  [ "$(wc -l <"$err")" = 1 ] || fail "$settings: not one line: $(cat "$err")"
  grep -qF "zyrak: cannot start: the terminal (TERM=${settings##*TERM=}) cannot place the cursor" "$err" ||
    fail "$settings: $(cat "$err")"
  screen_text | grep -qF "BEFORE-$n" || fail "$settings: the screen was cleared"
  [ "$(pane '#{alternate_on}')" = 0 ] || fail "$settings: alternate screen"
  expect_terminal_restored
done

# Every SGR parameter on the screen is one of plain, bold, reverse, blink
# and the terminal's default colours (39, 49: tmux's own).
expect_no_colour() {
  local bad
  bad=$(screen_colours | grep -oE $'\e\\[[0-9;]*m' | tr -d $'m\e[' | tr ';' '\n' |
    grep -vxE '(0|1|5|7|22|25|27|39|49)?' | sort -u | tr '\n' ' ')
  [ -z "$bad" ] || fail "$1: colour parameters $bad"
}
# Whether the cell at row $1, column $2 is in reverse video, as the SGR
# parameters before it on its row leave it.
reverse_at() {
  local line reverse=0 column=0 parameter
  line=$(screen_colours | sed -n "$1p")
  while [ -n "$line" ]; do
    if [[ $line =~ ^$'\e'\[([0-9;]*)m(.*)$ ]]; then
      [ -z "${BASH_REMATCH[1]}" ] && reverse=0
      for parameter in ${BASH_REMATCH[1]//;/ }; do
        case $parameter in
          0 | 27) reverse=0 ;;
          7) reverse=1 ;;
        esac
      done
      line=${BASH_REMATCH[2]}
    else
      column=$((column + 1))
      [ "$column" = "$2" ] && { [ $reverse = 1 ]; return; }
      line=${line:1}
    fi
  done
  return 1
}
# The column where row $1 shows the text $2.
column_of() {
  local before
  before=$(screen_text | sed -n "$1p" | sed "s/$2.*//")
  echo $((${#before} + 1))
}
# Whether row $1 shows the text $2 in reverse video.
in_reverse() { reverse_at "$1" "$(column_of "$1" "$2")"; }
row_of() { screen_text | grep -nF -- "$1" | head -n 1 | cut -d: -f1; }

tm send-keys "clear; NO_COLOR=1 TERM=xterm-256color ./zyrak" Enter
wait_for "CHOICE OF LANGUAGE:"
expect_no_colour "language menu"
tm send-keys Down Enter
wait_for "End program"
expect_no_colour "main menu"
in_reverse 4 "2D - Vectors" || fail "menu box not in reverse video"
# The marker is the cell left out of the reverse video in column 3.
reverse_at 4 3 && fail "no marker on entry 1"
reverse_at 5 3 || fail "a marker on entry 2"
tm send-keys Down
EVENTUALLY_SECONDS=10 eventually reverse_at 4 3 || fail "the marker did not leave entry 1"
reverse_at 5 3 && fail "the marker did not come to entry 2"
tm send-keys Up

tm send-keys F1
wait_for "This is the main menu of Zyrak."
expect_no_colour "help window"
in_reverse "$(row_of 'This is the main menu')" "This is the main menu" || fail "help text not in reverse video"
tm send-keys x
wait_for "Choose one of the functions above using cursor keys"

tm send-keys Down Down Down Enter
wait_for "QUADRATIC EQUATION"
tm send-keys 1 Enter 0 Enter 1 Enter
wait_for "There are no solution."
expect_no_colour "quadratic equation"
in_reverse 15 "There are no solution." || fail "message row not in reverse video"
# The typed numbers are bold, the prompts are not.
screen_colours | grep -F "State A:" | grep -qE $'State A: *\e\\[[0-9;]*1m1' ||
  fail "number field not bold: $(screen_colours | grep -F 'State A:' | cat -v)"
tm send-keys m
wait_for "End program"
tm send-keys Up Enter
wait_for_exit

# Ctrl-L at the main menu wipes junk another program wrote, and in a number
# field it is no key.
tm send-keys "clear; TERM=xterm-256color ./zyrak" Enter
wait_for "CHOICE OF LANGUAGE:"
tm send-keys Down Enter
wait_for "End program"
EVENTUALLY_SECONDS=5 eventually [ "$(pane '#{pane_title}')" = Zyrak ] || fail "title $(pane '#{pane_title}')"
printf '\033[5;5HJUNK FROM ELSEWHERE' >"$(pane '#{pane_tty}')"
wait_for "JUNK FROM ELSEWHERE"
tm send-keys C-l
EVENTUALLY_SECONDS=5 eventually sh -c "! tmux -L $SOCKET capture-pane -p | grep -qF JUNK" || fail "Ctrl-L left the junk"
wait_for "2D - Vectors"
tm send-keys Enter Enter 7 C-l 8
wait_for " X = 78"
type_numbers "" 4 -2 -1
wait_for "Angle: 156.37062227"
kill "$(zyrak_pid)"
wait_for_exit
expect_terminal_restored

# NO_COLOR set but empty means nothing.
tm send-keys "clear; NO_COLOR= TERM=xterm-256color ./zyrak" Enter
wait_for "CHOICE OF LANGUAGE:"
screen_colours | grep -F "CHOICE OF LANGUAGE:" | grep -qF $'\e[48;5;37m' || fail "empty NO_COLOR: no colours"
tm send-keys Enter
wait_for "Afslut program"
tm send-keys Up Enter
wait_for_exit
echo "PASS"
