#!/bin/bash
# The command line: -h/--help and -V/--version print and end with status 0
# without touching the terminal, anything else is refused with status 2, and
# a start without a terminal says why on standard error and fails.
E2E_NAME=command-line
source "$(dirname "$0")/tmux_lib.sh"

# What it says outside the screens follows the locale: English unless a test
# names Danish.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8
out="$WORK/out" err="$WORK/err"
# Runs the binary with the given arguments, stdin and stdout not a terminal
# and no desktop to open a window on; sets rc.
run() {
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$ZYRAK" "$@" <"$WORK/stdin" >"$out" 2>"$err" || rc=$?
}
: >"$WORK/stdin"
expect_rc() { [ "$rc" = "$1" ] || { echo "FAIL: $2: status $rc, not $1"; cat "$out" "$err"; exit 1; }; }
expect_in() { grep -qF -- "$2" "$1" || { echo "FAIL: '$2' not in $(basename "$1"):"; cat "$1"; exit 1; }; }
expect_empty() { [ ! -s "$1" ] || { echo "FAIL: $2:"; cat "$1"; exit 1; }; }

run --help
expect_rc 0 "--help"
expect_in "$out" "Usage: zyrak"
expect_in "$out" "F1"
expect_in "$out" "ZYRAK.HLP"
expect_in "$out" "Now it is $ZYRAK_DIR/ZYRAK.HLP."
expect_empty "$err" "--help wrote to standard error"
if grep -q $'\e' "$out"; then echo "FAIL: --help wrote terminal sequences"; exit 1; fi

# A usage that cannot be written is no success.
if [ -w /dev/full ]; then
  rc=0
  "$ZYRAK" --help >/dev/full 2>"$err" || rc=$?
  expect_rc 1 "--help into a full disk"
  expect_in "$err" "cannot write to standard output"
fi

for option in --version -V; do
  run $option
  expect_rc 0 "$option"
  [ "$(head -n 1 "$out")" = "Zyrak V4.1" ] || { echo "FAIL: $option printed '$(cat "$out")'"; exit 1; }
  expect_in "$out" "MIT License"
  expect_empty "$err" "$option wrote to standard error"
done
run -h
expect_rc 0 "-h"
expect_in "$out" "Usage: zyrak"

for arguments in "--frobnicate" "-x" "extra" "--version now" "-- --help"; do
  # shellcheck disable=SC2086
  run $arguments
  expect_rc 2 "'$arguments'"
  expect_empty "$out" "'$arguments' wrote to standard output"
  expect_in "$err" "Try 'zyrak --help'"
done
run --frobnicate
expect_in "$err" "zyrak: unknown option '--frobnicate'"
# The matrix file's option wants one file, once.
for arguments in "-m" "--matrices" "--matrices=" "-m a -m b" "-m a extra"; do
  # shellcheck disable=SC2086
  run $arguments
  expect_rc 2 "'$arguments'"
  expect_in "$err" "Try 'zyrak --help'"
done
run -m
expect_in "$err" "zyrak: option '-m' needs an argument"
run -m a --matrices=b
expect_in "$err" "zyrak: option '--matrices' goes once"
[ ! -e a ] && [ ! -e b ] || { echo "FAIL: a refused command line made a matrix file"; exit 1; }

# Neither standard input nor standard output a terminal.
run
expect_rc 1 "a start without a terminal"
expect_in "$err" "standard input and output must be a terminal"
expect_empty "$out" "a start without a terminal wrote to standard output"

# A window asked for where there is no desktop.
run --window
expect_rc 1 "--window without a display"
expect_in "$err" "zyrak: cannot start"
expect_empty "$out" "--window without a display wrote to standard output"
# Only the program's own line, also where no XDG_RUNTIME_DIR is set (SDL's
# Wayland attempt warns about it).
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$ZYRAK" --window <"$WORK/stdin" >"$out" 2>"$err" || rc=$?
expect_rc 1 "--window without a display or XDG_RUNTIME_DIR"
[ "$(cat "$err")" = "zyrak: cannot start: cannot open a window: no display" ] ||
  { echo "FAIL: --window without a display said:"; cat "$err"; exit 1; }

# In Danish where the first of LC_ALL, LC_MESSAGES and LANG names Danish.
LANG=da_DK.UTF-8 run --help
expect_rc 0 "--help in Danish"
expect_in "$out" "Brug: zyrak [TILVALG]..."
expect_in "$out" "Nu er det $ZYRAK_DIR/ZYRAK.HLP."
LANG=da_DK.UTF-8 run --version
expect_in "$out" "MIT-licens"
LC_ALL=da run --frobnicate
expect_in "$err" "zyrak: ukendt tilvalg '--frobnicate'"
expect_in "$err" "Prøv 'zyrak --help'"
LANG=da_DK.UTF-8 LC_MESSAGES=en_DK.UTF-8 run --frobnicate
expect_in "$err" "zyrak: unknown option '--frobnicate'"
LANG=da_DK.UTF-8 run
expect_in "$err" "zyrak: kan ikke starte: standardinput og -output skal være en terminal"

# On a real terminal: --help leaves it as it was, and a start with standard
# output sent to a file fails the same way.
start_tmux
tm send-keys "clear; ./zyrak --help" Enter
wait_for "exit status 2."  # the last line of --help, which is longer than the pane
[ "$(last_status)" = "rc=0" ] || fail "--help on a terminal"
expect_terminal_restored
tm send-keys "clear; ./zyrak > $WORK/pane.out 2> $WORK/pane.err" Enter
[ "$(last_status)" = "rc=1" ] || fail "a start with standard output in a file"
expect_in "$WORK/pane.err" "standard input and output must be a terminal"
expect_empty "$WORK/pane.out" "the failed start wrote to standard output"
expect_terminal_restored
# A terminal that cannot place the cursor, refused in Danish.
tm send-keys "clear; TERM=dumb LANG=da_DK.UTF-8 ./zyrak 2> $WORK/dumb.err" Enter
[ "$(last_status)" = "rc=1" ] || fail "a start with TERM=dumb"
expect_in "$WORK/dumb.err" "zyrak: kan ikke starte: terminalen (TERM=dumb) kan ikke flytte markøren"
echo PASS
