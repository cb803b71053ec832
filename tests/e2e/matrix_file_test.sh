#!/bin/bash
# The matrix store in a file (--matrices): a teacher's file read at the start,
# a product saved as C in the file at once and there in the next run; a
# malformed file and a file in use refused with status 2; a write into a
# read-only folder said on the screen in both languages.
E2E_NAME=matrix-file
source "$(dirname "$0")/tmux_lib.sh"

file="$WORK/exercise.txt"
cat >"$file" <<'MATRICES'
# Exercise 3: work out A * B
A 2 3
1 2 3
4 5,5 6   # a comma as the decimal mark

B 3 2
1 0
0 1e1
-1 .5
MATRICES

# Starts the program on FILE ($1) in English and opens linear algebra.
start_on() {
  tm send-keys "clear; TERM=xterm-256color $ZYRAK -m $1" Enter
  wait_for "CHOICE OF LANGUAGE:"
  tm send-keys Down Enter
  wait_for "End program"
  choose_entry "Linear algebra"
  wait_for "LINEAR ALGEBRA"
}
# From the linear-algebra menu to the end of the run.
end_run() {
  choose_entry "${1:-Return to main menu}"
  wait_for "F2: "
  choose_entry "${2:-End program}"
  wait_for_exit
}

start_tmux
start_on "$file"
choose_entry "See matrixes"
wait_for "Matrix A"
screen_text | grep -qF "    1.00     2.00     3.00" || fail "row 1 of A"
screen_text | grep -qF "    4.00     5.50     6.00" || fail "row 2 of A"
tm send-keys b
wait_for "Matrix B"
screen_text | grep -qF "   -1.00     0.50" || fail "row 3 of B"
tm send-keys Escape
wait_for "LINEAR ALGEBRA"
choose_entry "Addition, subtraction and multiplication"
wait_for "ADDITION, SUBTRACTION"
choose_entry "Multiply a matrix by a matrix"
wait_for "State memory field of matrix 1:"
tm send-keys a b
wait_for "Result of A * B"
screen_text | grep -qF "   -2.00    21.50" || fail "row 1 of A * B"
tm send-keys x
wait_for "Save matrix (Y/N)?"
tm send-keys y
wait_for "Which memory field"
tm send-keys c
wait_for "Do you want to stay (H)ere"
# In the file at once, while the program still runs.
grep -qF "C 2 2" "$file" || { cat "$file"; fail "C is not in the file"; }
grep -qF -- "-2 21.5" "$file" || { cat "$file"; fail "row 1 of C"; }
grep -qF "# a comma as the decimal mark" "$file" || fail "the comment was lost"

# A second program on the same file is refused.
rc=0
"$ZYRAK" -m "$file" </dev/null >"$WORK/out" 2>"$WORK/err" || rc=$?
[ "$rc" = 2 ] || fail "a second program on the file: status $rc"
grep -qF "zyrak: $file: in use by another program" "$WORK/err" || fail "in use: $(cat "$WORK/err")"

tm send-keys s
wait_for "ADDITION, SUBTRACTION"
choose_entry "Return to submenu"
wait_for "LINEAR ALGEBRA"
end_run
[ "$(last_status)" = "rc=0" ] || fail "the run did not end with 0"

# The next run starts with A, B and C.
start_on "$file"
choose_entry "See matrixes"
wait_for "Matrix A"
tm send-keys c
wait_for "Matrix C"
screen_text | grep -qF "   -2.00    21.50" || fail "C in the next run"
tm send-keys Escape
wait_for "LINEAR ALGEBRA"
end_run

# A malformed file stops the start with its line and column, and stays as it was.
printf 'A 2 2\n1 2\n3 x\n' >"$WORK/bad.txt"
cp "$WORK/bad.txt" "$WORK/bad.copy"
rc=0
"$ZYRAK" --matrices "$WORK/bad.txt" </dev/null >"$WORK/out" 2>"$WORK/err" || rc=$?
[ "$rc" = 2 ] || fail "a malformed file: status $rc"
[ "$(cat "$WORK/err")" = "zyrak: $WORK/bad.txt:3:3: 'x' is not a number" ] || fail "malformed: $(cat "$WORK/err")"
cmp -s "$WORK/bad.txt" "$WORK/bad.copy" || fail "the malformed file was changed"
[ ! -s "$WORK/out" ] || fail "the malformed file: standard output"

# A folder the program may not write in: the start reads the file, each
# change says why it is not written, in the language of the run. Root
# writes anywhere, so root runs the program as nobody.
ro="$WORK/read-only"
mkdir "$ro"
printf 'A 1 1\n7\n' >"$ro/m.txt"
as=""
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "PASS (without the read-only folder: no setpriv)"; exit 0; }
  as="setpriv --reuid=65534 --regid=65534 --clear-groups"
  chmod 755 "$WORK"
  chmod 666 "$ro/m.txt"  # a file nobody may write is read-only itself: the folder is what is tried here
fi
chmod 555 "$ro"
for language in English Danish; do
  tm send-keys "clear; TERM=xterm-256color $as $ZYRAK -m $ro/m.txt" Enter
  wait_for "CHOICE OF LANGUAGE:"
  if [ $language = English ]; then
    tm send-keys Down Enter
    wait_for "End program"
    choose_entry "Linear algebra"
    message="The matrix file could not be written: its folder is read-only."
    entry="Enter matrixes" see="See matrixes" back="Return to main menu" end="End program"
  else
    tm send-keys Enter
    wait_for "Afslut program"
    choose_entry "Lineær algebra"
    message="Matrixfilen kunne ikke skrives: mappen er skrivebeskyttet."
    entry="Indtast matricer" see="Se matricer" back="Tilbage til hovedmenu" end="Afslut program"
  fi
  wait_for "ALGEBRA"
  choose_entry "$entry"
  wait_for "(0 "
  tm send-keys b 1 Enter 1 Enter 5 Enter
  wait_for "$message"
  screen_colours | grep -F "$message" | grep -qF $'\e[38;2;255;85;85m' ||
    screen_colours | grep -F "$message" | grep -qE $'\e\\[(91|38;5;203)m' || fail "$language: the message is not LightRed"
  eventually sh -c "! tmux -L '$SOCKET' capture-pane -p | grep -qF '$message'" || fail "$language: the message stays"
  [ "$(cat "$ro/m.txt")" = "$(printf 'A 1 1\n7')" ] || fail "$language: the file changed"
  [ $language = English ] && tm send-keys s || tm send-keys u
  wait_for "ALGEBRA"
  # The store kept B in memory: See matrixes shows it.
  choose_entry "$see"
  wait_for "Matrix A"
  tm send-keys b
  wait_for "Matrix B"
  tm send-keys Escape
  wait_for "ALGEBRA"
  end_run "$back" "$end"
done
echo PASS
