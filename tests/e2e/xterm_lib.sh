# Helpers for running a program in a real xterm under Xvfb and looking at
# the screen: a display of its own, keys through xdotool, screenshots with
# ImageMagick. Sourced by scripts/plot-screenshot.sh and the xterm tests.

WORK=$(mktemp -d)
XVFB_PID=""
XTERM_PID=""
xterm_cleanup() {
  [ -n "$XTERM_PID" ] && kill "$XTERM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap xterm_cleanup EXIT

# The packages this needs; prints the missing ones.
xterm_missing() {
  local tool missing=""
  for tool in Xvfb xterm xdotool convert compare import identify; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
  done
  echo "$missing"
}

# An X server on a free display number, its screen $1 pixels (XVFB_SCREEN,
# else 1024x768, if not given); sets DISPLAY.
start_display() {
  local n size=${1:-${XVFB_SCREEN:-1024x768}}
  for n in $(seq $((100 + RANDOM % 300)) 500); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    local deadline=$((SECONDS + 20))
    while [ $SECONDS -lt $deadline ]; do
      kill -0 "$XVFB_PID" 2>/dev/null || break
      [ -e "/tmp/.X11-unix/X$n" ] && xdotool getmouselocation >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
  done
  return 1
}

# xterm at 80 x 25 (or $3 columns x rows) running $2 in the top left corner;
# $1 sixel makes it a VT340.
start_xterm() {
  local mode=$1 program=$2 size=${3:-80x25}
  local options=(-geometry "$size+0+0" -fa "DejaVu Sans Mono" -fs 11 -bg black -fg gray -xrm "XTerm*cursorBlink: false")
  [ "$mode" = sixel ] && options+=(-ti vt340 -xrm "XTerm*numColorRegisters: 256")
  env -u COLORTERM -u TMUX TERM=xterm xterm "${options[@]}" -e "$program" &
  XTERM_PID=$!
}

# The xterm's window.
xterm_window() { xdotool search --pid "$XTERM_PID" 2>/dev/null | head -1; }

# Gives the xterm the keyboard.
focus_xterm() {
  local window
  window=$(xterm_window)
  [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null
}

# Sends a key to the xterm.
press() {
  focus_xterm
  xdotool key "$1"
}

shot() { import -window root "$1" 2>/dev/null; }

# Waits until the screen shows something (the program's first screen) and
# keeps a screenshot of it in $1.
wait_for_title_shot() {
  local deadline=$((SECONDS + ${2:-15})) previous=""
  while [ $SECONDS -lt $deadline ]; do
    sleep 0.5
    shot "$1" || continue
    # Steady and not blank: the same shot twice.
    if [ -n "$previous" ] && compare -metric AE "$1" "$previous" null: 2>/dev/null; then
      [ "$(convert "$1" -format '%[fx:maxima.b]' info:)" != 0 ] && return 0
    fi
    cp "$1" "$WORK/previous.png"
    previous="$WORK/previous.png"
  done
  return 1
}

# Waits until the screen differs from the shot $1 and stays so; the new shot in $2.
wait_for_change() {
  local deadline=$((SECONDS + ${3:-15}))
  while [ $SECONDS -lt $deadline ]; do
    sleep 0.5
    shot "$2" || continue
    compare -metric AE "$1" "$2" null: 2>/dev/null && continue
    sleep 0.5
    shot "$2"
    return 0
  done
  return 1
}

# For the tests: skips the test (exit 0) when a tool is missing or Xvfb does
# not start here; starts the display otherwise.
xterm_test_start() {
  local missing
  missing=$(xterm_missing)
  if [ -n "$missing" ]; then
    echo "SKIP: not installed:$missing (scripts/install-deps.sh installs them)"
    exit 0
  fi
  start_display || { echo "SKIP: Xvfb does not start here: $(tail -3 "$WORK/xvfb.log")"; exit 0; }
}

fail() { echo "FAIL: $*"; exit 1; }

# The shot $1 with the colour $2 white and every other colour black, in grey.
only_colour() { convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -colorspace Gray "${@:3}"; }
# The largest share of the colour $2 in any single column, or row, of the shot $1 (0..1).
column_share() { only_colour "$1" "$2" -scale "$(identify -format %w "$1")x1!" -format '%[fx:maxima]' info:; }
row_share() { only_colour "$1" "$2" -scale "1x$(identify -format %h "$1")!" -format '%[fx:maxima]' info:; }
# How many pixels of the shot $1 have the colour $2.
pixels_of() { only_colour "$1" "$2" -format '%[fx:round(mean*w*h)]' info:; }
# $1 >= $2, as decimal numbers.
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# From the title screen in the xterm to the wire frame of the projection of
# (1, 2, 3) onto (4, 0, 1): the results screen in $1, the picture in $2.
projection_picture() {
  sleep 2  # the title screen's pause
  press Down
  press Return
  sleep 0.5
  press Down
  press Return
  sleep 0.3
  press Down
  press Return
  sleep 0.3
  for n in 1 2 3 4 0 1; do press "$n"; press Return; done
  sleep 0.5
  shot "$1"
  press y
  wait_for_change "$1" "$2" || fail "no picture after y"
}
