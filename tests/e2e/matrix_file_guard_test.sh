#!/bin/bash
# The matrix file under a careless or hostile hand: deleted while the program
# runs and a second program started on its name, replaced by an editor's
# rename, a sparse file of 2 GB, a line laden with escape sequences, a file of
# mode 0444, and a file with three mistakes. Nothing saved is lost, nothing
# is written over another's file, and nothing from the file reaches the
# terminal as control.
E2E_NAME=matrix-file-guard
source "$(dirname "$0")/tmux_lib.sh"

# Starts the program on FILE ($1) in English and opens linear algebra.
start_on() {
  tm send-keys "clear; TERM=xterm-256color $ZYRAK -m $1" Enter
  wait_for "CHOICE OF LANGUAGE:"
  tm send-keys Down Enter
  wait_for "End program"
  choose_entry "Linear algebra"
  wait_for "LINEAR ALGEBRA"
  choose_entry "Enter matrixes"
  wait_for "(0 cancels)"
}
# Enters the 1 x 1 matrix $1 (a letter) holding $2, then stays on the entry
# screen; $3, when given, is the message that the save shows.
enter_matrix() {
  tm send-keys "$1" 1 Enter 1 Enter "$2" Enter
  [ -n "${3:-}" ] && wait_for "$3"
  wait_for "Do you want to stay (H)ere"
  tm send-keys h
  wait_for "(0 cancels)"
  wait_for_keys_read
}
end_run() {
  tm send-keys 0
  wait_for "LINEAR ALGEBRA"
  choose_entry "Return to main menu"
  wait_for "End program"
  choose_entry "End program"
  wait_for_exit
}
# Starts a second program on FILE ($1) without a terminal: "rc=N" and what it said.
second_program() {
  local rc=0
  "$ZYRAK" -m "$1" </dev/null >/dev/null 2>"$WORK/err" || rc=$?
  echo "rc=$rc $(cat "$WORK/err")"
}

start_tmux

# Deleted while the program runs: a second program on the name is refused,
# and the first one's next save makes the file anew with all it has.
file="$WORK/exercise.txt"
printf '# the teacher\nA 1 1\n1\n' >"$file"
start_on "$file"
enter_matrix b 2
rm "$file"
[ -e "$file.lock" ] || fail "no lock file beside the file"
said=$(second_program "$file")
[ "$said" = "rc=2 zyrak: $file: in use by another program (it is locked)" ] || fail "after rm: $said"
enter_matrix c 3
[ "$(cat "$file")" = "$(printf '# the teacher\nA 1 1\n1\n\nB 1 1\n2\n\nC 1 1\n3')" ] ||
  fail "after rm, the file holds: $(cat "$file")"

# An editor saves the file by rename: the program does not write over it,
# and keeps its matrices in exercise.txt.1 from then on.
printf '# the teacher, edited\nA 1 1\n10\n' >"$WORK/edited"
mv "$WORK/edited" "$file"
said=$(second_program "$file")
[ "$said" = "rc=2 zyrak: $file: in use by another program (it is locked)" ] || fail "after the rename: $said"
enter_matrix d 4 "Another program changed the matrix file: saved to exercise.txt.1 instead."
enter_matrix e 5
[ "$(cat "$file")" = "$(printf '# the teacher, edited\nA 1 1\n10')" ] || fail "the edit was written over: $(cat "$file")"
for m in "A 1 1" "B 1 1" "C 1 1" "D 1 1" "E 1 1"; do
  grep -qxF "$m" "$file.1" || fail "$m is not in exercise.txt.1: $(cat "$file.1")"
done
end_run
for name in "$file.lock" "$file.1.lock" "$file.tmp" "$file.1.tmp" "$file.2"; do
  [ ! -e "$name" ] || fail "$name is left after the run"
done

# A sparse file of 2 GB: one line, status 2, in both languages.
truncate -s 2G "$WORK/big.txt"
said=$(second_program "$WORK/big.txt")
[ "$said" = "rc=2 zyrak: $WORK/big.txt: too large for a matrix file (more than 1 MB)" ] || fail "2 GB: $said"
said=$(LC_ALL= LC_MESSAGES= LANG=da_DK.UTF-8 second_program "$WORK/big.txt")
[ "$said" = "rc=2 zyrak: $WORK/big.txt: for stor til en matrixfil (over 1 MB)" ] || fail "2 GB, Danish: $said"

# Escape sequences in the file reach the terminal as text: the title stays.
printf 'A 1 1\n7\033]0;pwned\007\033[2J\302\233\n' >"$WORK/esc.txt"
said=$(second_program "$WORK/esc.txt")
want="rc=2 zyrak: $WORK/esc.txt:2:1: '7^[]0;pwned^G^[[2J\\x9b' is not a number"
[ "$said" = "$want" ] || fail "escapes: $said"
tm send-keys "clear; $ZYRAK -m $WORK/esc.txt; echo done" Enter
wait_for "'7^[]0;pwned^G^[[2J\\x9b' is not a number"
wait_for "done"
[ "$(pane '#{pane_title}')" != pwned ] || fail "the file set the terminal's title"

# A file of mode 0444 stays as it is, the same file, and each save says why.
printf 'A 1 1\n7\n' >"$WORK/ro.txt"
chmod 444 "$WORK/ro.txt"
before=$(stat -c '%i %a %Y' "$WORK/ro.txt")
start_on "$WORK/ro.txt"
[ ! -e "$WORK/ro.txt.lock" ] || fail "a read-only file took a lock"
enter_matrix b 2 "The matrix file could not be written: the file is read-only."
enter_matrix c 3 "The matrix file could not be written: the file is read-only."
end_run
[ "$(stat -c '%i %a %Y' "$WORK/ro.txt")" = "$before" ] || fail "the read-only file was replaced"
[ "$(cat "$WORK/ro.txt")" = "$(printf 'A 1 1\n7')" ] || fail "the read-only file changed"

# Three mistakes: all three, in the order of the file, and nothing written.
printf 'A 2 2\n1 2\n3 4\n5 6\nC 2x2\n1 2\n3 4\nB 1 3\n1 2\n' >"$WORK/three.txt"
cp "$WORK/three.txt" "$WORK/three.copy"
rc=0
"$ZYRAK" -m "$WORK/three.txt" </dev/null >/dev/null 2>"$WORK/err" || rc=$?
[ "$rc" = 2 ] || fail "three mistakes: status $rc"
expected="zyrak: $WORK/three.txt:4:1: A has 2 rows, not 3 (its line says \`A 2 2\`)
zyrak: $WORK/three.txt:5:3: '2x2' is not a size: write the size as \`C 2 2\`
zyrak: $WORK/three.txt:9:4: a row of B needs 3 numbers, this one has 2"
[ "$(cat "$WORK/err")" = "$expected" ] || fail "three mistakes: $(cat "$WORK/err")"
rc=0
LC_ALL=da_DK.UTF-8 "$ZYRAK" -m "$WORK/three.txt" </dev/null >/dev/null 2>"$WORK/err" || rc=$?
[ "$rc" = 2 ] || fail "three mistakes, Danish: status $rc"
[ "$(sed -n 3p "$WORK/err")" = "zyrak: $WORK/three.txt:9:4: en række i B skal have 3 tal, denne har 2" ] ||
  fail "three mistakes, Danish: $(cat "$WORK/err")"
cmp -s "$WORK/three.txt" "$WORK/three.copy" || fail "the file with mistakes was changed"
[ ! -e "$WORK/three.txt.lock" ] || fail "a refused file left its lock"
echo PASS
