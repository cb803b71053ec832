#!/bin/bash
# The program in a window of its own (zyrak --window) under Xvfb, typed on
# through XTEST: the window must show, pixel for pixel, what a reference
# draws from the headless program's screens with the console font and the
# VGA palette (the language menu on the title screen, the main menu, a help
# window, the plane plot and the text screen after it, the wire frame); the
# wire frame turns while Right is held and stops at its release; the program
# sleeps while idle; resizing keeps the frame's shape and fills the window;
# the cursor blinks; closing the window ends the run with status 0 and prints
# nothing, while a real SIGHUP still ends it as a hang-up (129).
set -u
source "$(dirname "$0")/xterm_lib.sh"
ZYRAK=$(readlink -f "$1")
REFERENCE=$(dirname "$ZYRAK")/zyrak_window_reference
[ -x "$REFERENCE" ] || { echo "SKIP: built without the window (no SDL2)"; exit 0; }
[ -r /usr/share/consolefonts/cp865-8x16.psf.gz ] || { echo "SKIP: console-data is not installed"; exit 0; }
XVFB_SCREEN=1400x1050 xterm_test_start

# Key scripts as the headless program reads them, and the same keys for
# xdotool.
declare -A keysym=([enter]=Return [esc]=Escape [down]=Down [up]=Up [left]=Left [right]=Right [f1]=F1
                   [bs]=BackSpace [del]=Delete ["-"]=minus ["."]=period [","]=comma [" "]=space)
xdo_keys() {
  local script=$1 keys=() name
  while [ -n "$script" ]; do
    if [[ $script == "<"* ]]; then
      name=${script%%>*}
      name=${name#<}
      script=${script#*>}
    else
      name=${script:0:1}
      script=${script:1}
    fi
    keys+=("${keysym[$name]:-$name}")
  done
  echo "${keys[@]}"
}

steps=(
  "" title
  "<down><enter>" main-menu
  "<f1>" help
  "<esc><enter><enter>3<enter>4<enter>-2<enter>-1<enter>y" plane-plot
  "<enter>" after-plot
  "s<up><enter><down><enter><down><enter>1<enter>2<enter>3<enter>4<enter>0<enter>1<enter>y" wire-frame-0
)
reference=()
for ((i = 0; i < ${#steps[@]}; i += 2)); do reference+=("${steps[i]}" "$WORK/${steps[i + 1]}.ppm"); done
for k in $(seq 1 40); do reference+=("<right>" "$WORK/wire-frame-$k.ppm"); done
reference+=("<esc>" "$WORK/after-viewer.ppm")
"$REFERENCE" 2 "${reference[@]}" || fail "the reference did not draw"
# The last screen at scale 1 too (the rest of this run's files go aside).
mkdir "$WORK/1"
"$REFERENCE" 1 "${reference[@]//$WORK/$WORK/1}" || fail "the reference did not draw"

cd "$(dirname "$ZYRAK")" || exit 1
# A desktop session has its runtime folder (SDL's Wayland probe complains
# without one).
mkdir -m 700 "$WORK/run"
export XDG_RUNTIME_DIR=$WORK/run
# Starts the window and waits for it to show; sets PID and window.
start_window() {
  "$ZYRAK" --window >"$WORK/out" 2>&1 &
  PID=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Zyrak V4.1$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window: $(cat "$WORK/out")"
}
start_window
xdotool windowfocus --sync "$window" 2>/dev/null

# True when the images $1 and $2 are the same pixel for pixel.
same() { compare -metric AE "$1" "$2" null: >/dev/null 2>&1; }

# Waits until the window shows the image $1, 10 s at most.
expect_shot() {
  local deadline=$((SECONDS + 10))
  while [ $SECONDS -lt $deadline ]; do
    import -window "$window" "$WORK/shot.png" 2>/dev/null && same "$WORK/shot.png" "$1" && return 0
    sleep 0.2
  done
  local kept
  kept=/tmp/zyrak-window-$$-$(basename "${1%.*}").png
  cp "$WORK/shot.png" "$kept"
  fail "the window does not show $(basename "$1") (last shot in $kept)"
}

# Which wire frame (turned k steps right) the shot $1 shows; -1 for none.
steps_shown() {
  local k
  for k in $(seq 0 40); do
    same "$1" "$WORK/wire-frame-$k.ppm" && { echo "$k"; return; }
  done
  echo -1
}

for ((i = 0; i < ${#steps[@]}; i += 2)); do
  # shellcheck disable=SC2046
  [ -n "${steps[i]}" ] && xdotool key --delay 40 $(xdo_keys "${steps[i]}")
  expect_shot "$WORK/${steps[i + 1]}.ppm"
done

# Right held: the turning starts at once (a terminal without key releases
# turns once and then waits out the keyboard's repeat delay of 660 ms).
start=$(date +%s%N)
xdotool keydown Right
sleep 0.6
import -window "$window" "$WORK/held.png"
xdotool keyup Right
held_ms=$((($(date +%s%N) - start) / 1000000))
sleep 0.3
import -window "$window" "$WORK/released.png"
sleep 0.5
import -window "$window" "$WORK/later.png"
during=$(steps_shown "$WORK/held.png")
after=$(steps_shown "$WORK/released.png")
[ "$during" -ge 6 ] || fail "held for 0.6 s, Right turned $during steps of 50 ms"
[ "$after" -ge "$during" ] || fail "$after steps after the release, $during while held"
[ "$after" -le $((held_ms / 50 + 1)) ] || fail "held for $held_ms ms, Right turned $after steps: it overshot"
same "$WORK/released.png" "$WORK/later.png" ||
  fail "the wire frame went on turning after the release"
xdotool key Escape
expect_shot "$WORK/after-viewer.ppm"

# Idle: no wake-ups while the screen stands still and no key is held.
switches() { cat /proc/"$PID"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
before=$(switches)
sleep 2
woken=$(($(switches) - before))
[ "$woken" -le 3 ] || fail "the idle program woke $woken times in 2 s"

# A smaller window: the frame as wide as the window, centred, black above
# and below it; drawn at scale 2 and averaged down, so the reference at
# scale 2 averaged down by ImageMagick's -scale shows the same to within a
# rounding.
xdotool windowsize "$window" 1000 800
convert -size 1000x800 xc:black \( "$WORK/after-viewer.ppm" -scale '1000x750!' \) -geometry +0+25 -composite \
  "$WORK/resized.png"
same() { compare -metric AE -fuzz 1% "$1" "$2" null: >/dev/null 2>&1; }
expect_shot "$WORK/resized.png"
same() { compare -metric AE "$1" "$2" null: >/dev/null 2>&1; }

# A number field: its underline cursor blinks, and nothing else changes
# (the cursor's 8 x 2.4 pixels, at 1.5625 times and averaged, touch 14 x 5
# of the window's at the most).
xdotool key h
blinked=""
deadline=$((SECONDS + 5))
import -window "$window" "$WORK/field-a.png"
while [ -z "$blinked" ] && [ $SECONDS -lt $deadline ]; do
  import -window "$window" "$WORK/field-b.png"
  changed=$(compare -metric AE "$WORK/field-a.png" "$WORK/field-b.png" null: 2>&1)
  [ "$changed" != 0 ] && [ -n "$changed" ] && [ "$changed" -le 70 ] && blinked=$changed
  cp "$WORK/field-b.png" "$WORK/field-a.png"
done
[ -n "$blinked" ] || fail "the cursor of a number field does not blink"

# Full screen (Alt+Enter) needs a window manager: on the 1400 x 1050 screen
# the frame fills the screen; Alt+Enter again gives the window back.
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  OPENBOX_PID=$!
  trap 'kill "$OPENBOX_PID" 2>/dev/null; xterm_cleanup' EXIT
  # It manages the screen once it names the current desktop.
  deadline=$((SECONDS + 10))
  until xdotool get_desktop >/dev/null 2>&1 || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key alt+Return
  geometry() { xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ { print $2 }'; }
  deadline=$((SECONDS + 10))
  while [ "$(geometry)" != 1400x1050 ] && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
  [ "$(geometry)" = 1400x1050 ] || fail "Alt+Enter did not make the window full screen"
  # The frame's blue from the screen's first pixel to its last.
  framed() {
    import -window "$window" "$WORK/full.png" 2>/dev/null &&
      [ "$(convert "$WORK/full.png" -format '%[hex:p{0,0}] %[hex:p{1399,1049}]' info:)" = "0000AA 0000AA" ]
  }
  deadline=$((SECONDS + 10))
  until framed || [ $SECONDS -ge $deadline ]; do sleep 0.2; done
  framed || fail "full screen: the frame does not fill the screen"
  xdotool key alt+Return
  deadline=$((SECONDS + 10))
  while [ "$(geometry)" = 1400x1050 ] && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
  [ "$(geometry)" != 1400x1050 ] || fail "Alt+Enter again did not leave full screen"
else
  echo "note: no openbox, full screen not checked"
fi

# Closing the window by its close button: the window manager (openbox, where
# it runs, closes the focused window on Alt+F4) asks the program to close;
# without one the same request is sent as a window manager sends it. The run
# ends as "End program" ends it: status 0, nothing printed.
if [ -n "${OPENBOX_PID:-}" ]; then
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key alt+F4
else
python3 - "$window" <<'PYTHON' || fail "could not ask the window to close"
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, int(sys.argv[1]), 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
PYTHON
fi
for _ in $(seq 50); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PID" 2>/dev/null && fail "the program went on after its window was closed"
wait "$PID"
rc=$?
[ "$rc" = 0 ] || fail "closing the window ended the run with status $rc, not 0"
[ ! -s "$WORK/out" ] || fail "closing the window printed: $(cat "$WORK/out")"

# A hang-up is still one: SIGHUP ends the run with 128 + 1.
start_window
kill -HUP "$PID"
wait "$PID"
rc=$?
[ "$rc" = 129 ] || fail "SIGHUP ended the window's run with status $rc, not 129"
echo PASS
