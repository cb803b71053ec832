# Helpers for the end-to-end tests: the real zyrak binary in a tmux pane of
# its own tmux server, read back with capture-pane. Sourced by *_test.sh with
# the path of the binary as $1; E2E_NAME names the test.

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 0
fi

ZYRAK=$(readlink -f "$1")
ZYRAK_DIR=$(dirname "$ZYRAK")
[ -x "$ZYRAK" ] || { echo "FAIL: no zyrak binary at '$1'"; exit 1; }

SOCKET="zyrak-$$-$E2E_NAME"
WORK=$(mktemp -d)
tm() { tmux -L "$SOCKET" "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1
  rm -rf "$WORK"
}
trap cleanup EXIT

# A server with one 80 x 25 pane running an interactive bash in the binary's folder.
# A server just killed on the same socket may still be going away, and a new
# session then meets it ("server exited unexpectedly"): try again.
start_tmux() {
  local columns=${1:-80} rows=${2:-25} try
  for try in 1 2 3 4 5; do
    tm -f /dev/null new-session -d -x "$columns" -y "$rows" -s e2e -c "$ZYRAK_DIR" \
      "env -u COLORTERM PS1='$ ' bash --norc --noprofile -i" && break
    [ "$try" -lt 5 ] || fail "tmux would not start"
    sleep 0.2
  done
  tm set -g status off
  tm set -sg escape-time 10
  tm set -g history-limit 0
  wait_for '$'
}

screen_text() { tm capture-pane -p; }
screen_colours() { tm capture-pane -e -p; }
pane() { tm display -p "$1"; }

fail() {
  echo "FAIL: $*"
  echo "----- pane -----"
  screen_text
  echo "----------------"
  exit 1
}

# Waits (at most $2 seconds, default 20) until the pane shows the text $1.
wait_for() {
  local text=$1 deadline=$((SECONDS + ${2:-20}))
  until screen_text | grep -qF -- "$text"; do
    [ $SECONDS -lt $deadline ] || fail "waited for '$text'"
    sleep 0.05
  done
}

# Runs the check "$@" until it holds, for at most EVENTUALLY_SECONDS
# (default 20) seconds.
eventually() {
  local deadline=$((SECONDS + ${EVENTUALLY_SECONDS:-20}))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# Waits until the tmux format $1 reads $2.
wait_for_format() {
  local format=$1 want=$2 deadline=$((SECONDS + ${3:-20}))
  until [ "$(pane "$format")" = "$want" ]; do
    [ $SECONDS -lt $deadline ] || fail "waited for $format = $want, have $(pane "$format")"
    sleep 0.05
  done
}

# Waits until the file $1 exists and is not empty, then prints it.
wait_for_file() {
  local file=$1 deadline=$((SECONDS + ${2:-20}))
  until [ -s "$file" ]; do
    [ $SECONDS -lt $deadline ] || fail "waited for $file"
    sleep 0.05
  done
  cat "$file"
}

# Waits until the program in the pane has read everything typed so far: the
# pane's terminal holds no input (FIONREAD on it reads 0).
wait_for_keys_read() {
  local tty deadline=$((SECONDS + ${1:-20}))
  tty=$(pane '#{pane_tty}')
  until [ "$(perl -e 'open(T, "<", $ARGV[0]) or die; my $n = pack("L", 0);
      ioctl(T, 0x541B, $n) or die; print unpack("L", $n)' "$tty")" = 0 ]; do
    [ $SECONDS -lt $deadline ] || fail "the keys typed were not read"
    sleep 0.05
  done
}

# The pid of the zyrak process running in the pane.
zyrak_pid() {
  local shell_pid
  shell_pid=$(pane '#{pane_pid}')
  pgrep -P "$shell_pid" -x zyrak
}

# Whether a zyrak of the pane has not ended yet. One that has ended but that
# the shell has not collected yet (a zombie) has ended.
zyrak_running() {
  local pid
  for pid in $(zyrak_pid); do
    [[ $(ps -o stat= -p "$pid") == Z* ]] || return 0
  done
  return 1
}

# Waits until no zyrak runs in the pane any more.
wait_for_exit() {
  local deadline=$((SECONDS + ${1:-20}))
  while zyrak_running; do
    [ $SECONDS -lt $deadline ] || fail "zyrak still runs"
    sleep 0.05
  done
}

# The exit status of the last command in the pane's shell.
last_status() {
  local file="$WORK/status.$RANDOM"
  tm send-keys "echo \"rc=\$?\" > $file" Enter
  wait_for_file "$file"
}

# The terminal is back as the shell had it: main screen, visible cursor,
# auto-wrap, echo and canonical input.
expect_terminal_restored() {
  wait_for_format '#{alternate_on}' 0
  [ "$(pane '#{cursor_flag}')" = 1 ] || fail "cursor hidden after the run"
  [ "$(pane '#{wrap_flag}')" = 1 ] || fail "auto-wrap off after the run"
  local modes="$WORK/stty.$RANDOM"
  tm send-keys "stty -a > $modes" Enter
  wait_for_file "$modes" >/dev/null
  grep -qE '(^| )icanon( |;|$)' "$modes" || fail "icanon off after the run: $(cat "$modes")"
  grep -qE '(^| )echo( |;|$)' "$modes" || fail "echo off after the run: $(cat "$modes")"
}

# The row (1-25) of the menu entry that reads exactly $1: its text starts in
# column 5 and ends at the row's end or before two blanks. Empty when none.
entry_row() {
  screen_text | awk -v text="$1" '{
    rest = substr($0, 5 + length(text))
    if (substr($0, 5, length(text)) == text && (rest == "" || rest ~ /^  / || rest ~ /^ *$/)) { print NR; exit }
  }'
}

# The row of the menu's marker: the row whose column 3 has a black
# background, read from the pane's colours. Empty when none.
marker_row() {
  screen_colours | awk '{
    line = $0; cell = 0; bg = ""
    while (length(line) > 0 && cell < 3) {
      if (substr(line, 1, 2) == "\033[") {
        end = index(line, "m")
        n = split(substr(line, 3, end - 3), p, ";")
        for (i = 1; i <= n; i++) {
          if (p[i] == "0" || p[i] == "" || p[i] == "49") bg = ""
          else if (p[i] >= 40 && p[i] <= 47 || p[i] >= 100 && p[i] <= 107) bg = p[i]
          else if (p[i] == "48" && p[i + 1] == "5") { bg = "5;" p[i + 2]; i += 2 }
          else if (p[i] == "48" && p[i + 1] == "2") { bg = "2;" p[i + 2] ";" p[i + 3] ";" p[i + 4]; i += 4 }
          else if (p[i] == "38" && p[i + 1] == "5") i += 2
          else if (p[i] == "38" && p[i + 1] == "2") i += 4
        }
        line = substr(line, end + 1)
      } else {
        cell++
        line = substr(line, 2)
      }
    }
    if (cell == 3 && (bg == "40" || bg == "5;0" || bg == "5;16" || bg == "2;0;0;0")) { print NR; exit }
  }'
}

# Row $1 of the pane as text.
row() { screen_text | sed -n "$1p"; }

# Waits until row $1 reads the text $2, followed only by blanks.
expect_row() {
  local number=$1 text=$2 deadline=$((SECONDS + 20))
  until [[ "$(row "$number")" =~ ^"$text"\ *$ ]]; do
    [ $SECONDS -lt $deadline ] || fail "row $number: want '$text', have '$(row "$number")'"
    sleep 0.05
  done
}

# Waits until row $1 starts with the text $2.
expect_row_start() {
  local number=$1 text=$2 deadline=$((SECONDS + 20))
  until [[ "$(row "$number")" == "$text"* ]]; do
    [ $SECONDS -lt $deadline ] || fail "row $number: want '$text', have '$(row "$number")'"
    sleep 0.05
  done
}

# Types each argument into a number field and ends it with Enter.
type_numbers() {
  local n
  for n in "$@"; do
    tm send-keys -l -- "$n"
    tm send-keys Enter
  done
}

# From the English main menu to "Graphic (Y/N)?" of the integral screen: the
# polynomial's degree and coefficients as the words of $1, then the
# interval's ends $2 and $3.
integral_graph_question() {
  choose_entry "Integral & differential quotient for polynomial"
  wait_for "INTEGRAL OG DIFFERENTIAL QUOTIENT TO A POLYNOMIAL"
  # shellcheck disable=SC2086 # one number a word
  type_numbers $1
  wait_for "Start x-value"
  type_numbers "$2"
  wait_for "End x-value"
  type_numbers "$3"
  wait_for "Graphic (Y/N)?"
}

# From the English main menu to "Graphic (Y/N)?" of the projection of
# (1, 2, 3) onto (4, 0, 1), whose picture is the wire frame.
projection_graphic_question() {
  choose_entry "3D - Vectors"
  wait_for "3D - Projection of vector onto vector"
  choose_entry "3D - Projection of vector onto vector"
  wait_for "Vector to be projected:"
  type_numbers 1 2 3 4 0 1
  wait_for "Graphic (Y/N)?"
}

# Chooses the entry that reads exactly $1 in the menu on screen: moves the
# marker from wherever it stands to that entry, then Enter.
choose_entry() {
  local text=$1 target="" marker="" deadline=$((SECONDS + 20)) keys=()
  until target=$(entry_row "$text") && [ -n "$target" ] && marker=$(marker_row) && [ -n "$marker" ]; do
    [ $SECONDS -lt $deadline ] || fail "no menu entry '$text' with the marker on screen"
    sleep 0.05
  done
  while [ "$marker" -lt "$target" ]; do keys+=(Down); marker=$((marker + 1)); done
  while [ "$marker" -gt "$target" ]; do keys+=(Up); marker=$((marker - 1)); done
  tm send-keys "${keys[@]}" Enter
}

# A server as start_tmux makes it, with the program started at TERM=xterm-256color
# and English chosen: its main menu shows.
start_english() {
  start_tmux 80 25
  tm send-keys "clear; TERM=xterm-256color ./zyrak" Enter
  wait_for "CHOICE OF LANGUAGE:"
  tm send-keys Down Enter
  wait_for "End program"
}

# A server as start_tmux makes it, the program in English in linear algebra
# and a matrix of $1 rows and $2 columns typed into slot A, its values ($3 on)
# column by column; ends at the question whether to stay here.
start_with_matrix_a() {
  local rows=$1 columns=$2 value
  shift 2
  start_tmux 80 25
  tm send-keys "clear && $ZYRAK" Enter
  wait_for "CHOICE OF LANGUAGE:"
  tm send-keys Down Enter
  wait_for "F2: Simple calculator"
  choose_entry "Linear algebra"
  wait_for "LINEAR ALGEBRA"
  choose_entry "Enter matrixes"
  wait_for "Which memory field do you wish to use (0 cancels):"
  tm send-keys a
  wait_for "Rows (m):"
  tm send-keys "$rows" Enter
  wait_for "Columns (n):"
  tm send-keys "$columns" Enter
  for value in "$@"; do
    tm send-keys -- "$value" Enter
  done
  wait_for "Do you want to stay (H)ere"
}
