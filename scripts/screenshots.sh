#!/usr/bin/env bash
# Makes the README's screenshots from the real program, as a user sees it in
# xterm started as a VT340 (sixel graphics) under Xvfb:
#   scripts/screenshots.sh [build folder] [output folder] [name...]
# The defaults are build/, docs/screenshots/ and every picture:
# main-menu-english, main-menu-danish, matrix-display, plane-plot, wire-frame
# and polynomial-graph; the drawings as symbol art in tmux inside a plain
# xterm: plane-plot-tmux (at 80 x 25), plane-plot-tmux-120x40,
# plane-plot-tmux-200x60, wire-frame-tmux, polynomial-graph-tmux and
# polynomial-dip-tmux;
# plane-plot-xterm, symbol art in a plain xterm (16 colours, TERM=xterm); and
# in the program's own window (zyrak --window, at 1280 x 960)
# window-main-menu, window-help (its double frame), window-plane-plot,
# window-wire-frame and window-polynomial-dip; and the web page
# in headless chromium (make web first), web-phone (390 x 844, a touch
# screen, the main menu) and web-laptop (1280 x 800, a quadratic equation
# solved). Each picture is
# one run of the program, typed through from the language menu, and a PNG of
# the xterm window, or of the program's window, alone. Needs xvfb, xterm,
# xdotool, imagemagick and tmux (scripts/install-deps.sh installs them).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
out=${2:-$here/docs/screenshots}
shift $(($# < 2 ? $# : 2))
names=("$@")
program=$(readlink -f "$build/zyrak" 2>/dev/null || true)
[ -x "$program" ] || program=$(readlink -f "$here/$build/zyrak" 2>/dev/null || true)
[ -x "$program" ] || { echo "no zyrak in $build: build first" >&2; exit 1; }
mkdir -p "$out"
out=$(readlink -f "$out")

# shellcheck source=../tests/e2e/xterm_lib.sh
source "$here/tests/e2e/xterm_lib.sh"

# The web page, from build-web/zyrak-web.
web_screenshot() {
  node "$here/tests/web/page_screenshot.mjs" "$here/build-web/zyrak-web" "$@"
}
wanted() { [ ${#names[@]} -eq 0 ] || [[ " ${names[*]} " == *" $1 "* ]]; }
wanted web-phone && web_screenshot 390 844 touch "$out/web-phone.png" "<down><enter>"
wanted web-laptop && web_screenshot 1280 800 mouse "$out/web-laptop.png" \
  "<down><enter><down><down><down><enter>1<enter>-3<enter>2<enter>"

missing=$(xterm_missing)
[ -z "$missing" ] || { echo "not installed:$missing" >&2; exit 1; }
start_display 1920x1200 || { echo "cannot start Xvfb" >&2; exit 1; }
cd "$(dirname "$program")"

# A PNG of the xterm window (or the window $2) once it has stopped changing.
window_shot() {
  local window=${2:-} file=$1 deadline=$((SECONDS + 20))
  [ -n "$window" ] || window=$(xdotool search --pid "$XTERM_PID" 2>/dev/null | head -1)
  import -window "$window" "$WORK/a.png"
  while [ $SECONDS -lt $deadline ]; do
    sleep 0.5
    import -window "$window" "$WORK/b.png"
    compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>/dev/null && break
    mv "$WORK/b.png" "$WORK/a.png"
  done
  convert "$WORK/a.png" -strip -define png:compression-level=9 "$file"
}

# Keys for xdotool; "/" waits for a screen to be drawn.
type_keys() {
  local key
  for key in "$@"; do
    if [ "$key" = / ]; then sleep 0.6; else press "$key"; fi
  done
}

# A plain xterm of $1 (columns x rows) running the program, in tmux if $2
# is "tmux": symbol art either way, as tmux passes no images on. tmux gets a
# server of its own, no status line and 256 colours.
start_plain_xterm() {
  local size=$1 run=("$program")
  printf '%s\n' "set -g status off" "set -g default-terminal screen-256color" >"$WORK/tmux.conf"
  [ "${2:-}" = tmux ] && run=(tmux -L "zyrak-shots-$$" -f "$WORK/tmux.conf" new-session "$program")
  env -u COLORTERM -u TMUX TERM=xterm xterm -geometry "$size+0+0" -fa "DejaVu Sans Mono" -fs 11 -bg black \
    -fg gray -xrm "XTerm*cursorBlink: false" -e "${run[@]}" &
  XTERM_PID=$!
}

# One run: starts the program (in $SHOT: sixel, the default, an xterm as a
# VT340; "tmux WxH", tmux in a plain xterm of that size; "xterm WxH", a plain
# xterm of that size), types $2... and keeps the window as $1.
screenshot() {
  local name=$1
  shift
  case ${SHOT:-sixel} in
    sixel) start_xterm sixel "$program" ;;
    xterm*) start_plain_xterm "${SHOT#xterm }" ;;
    tmux*) start_plain_xterm "${SHOT#tmux }" tmux ;;
  esac
  wait_for_title_shot "$WORK/title.png" || { echo "$name: the program did not start" >&2; exit 1; }
  wait_for_change "$WORK/title.png" "$WORK/language.png" || { echo "$name: no language menu" >&2; exit 1; }
  type_keys "$@" /
  window_shot "$out/$name.png"
  kill "$XTERM_PID" 2>/dev/null || true
  wait "$XTERM_PID" 2>/dev/null || true
  XTERM_PID=""
  tmux -L "zyrak-shots-$$" kill-server 2>/dev/null || true
  echo "$out/$name.png"
}

# The same in the program's own window.
window_screenshot() {
  local name=$1 pid window="" deadline=$((SECONDS + 20))
  shift
  "$program" --window </dev/null >/dev/null 2>&1 &
  pid=$!
  while [ -z "$window" ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.2
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
  done
  [ -n "$window" ] || { echo "$name: no window" >&2; exit 1; }
  xdotool windowfocus --sync "$window"
  sleep 2.5  # past the title screen's first two seconds
  local key
  for key in "$@"; do
    if [ "$key" = / ]; then sleep 0.6; else xdotool key "$key"; fi
  done
  sleep 0.6
  window_shot "$out/$name.png" "$window"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$out/$name.png"
}

english=(Down Return /)
danish=(Return /)
# A 5 x 5 matrix into slot A (typed column by column), then its inverse.
element_keys=()
for value in 1 0 0 0 0  2 1 0 0 0  0 3 1 0 0  0 0 4 1 0  0 0 0 5 1; do element_keys+=("$value" Return); done
matrix=("${english[@]}" Down Down Return / Return / a 5 Return 5 Return "${element_keys[@]}" /
        s / Down Down Down Down Down Return / a)
# The angle between (3, 4) and (-2, -1), drawn.
plane=("${english[@]}" Return / Return / 3 Return 4 Return minus 2 Return minus 1 Return / y)
# The projection of (1, 2, 3) onto (4, 0, 1), drawn and turned a little.
space=("${english[@]}" Down Return / Down Return / 1 Return 2 Return 3 Return 4 Return 0 Return 1 Return
       / y / Right / Right / Right / Right / Right / Right / Up / Up / Up)
# The graph of x^3 - 4x on [-2, 2.5].
graph=("${english[@]}" Up Up Up Return / 3 Return 1 Return 0 Return minus 4 Return 0 Return
       minus 2 Return 2 period 5 Return / y)
# The graph of x^3 - 2x + 1 on [-2, 2], which dips below the axis between
# its roots 0.618 and 1.
dip=("${english[@]}" Up Up Up Return / 3 Return 1 Return 0 Return minus 2 Return 1 Return
     minus 2 Return 2 Return / y)

wanted main-menu-english && screenshot main-menu-english "${english[@]}"
wanted main-menu-danish && screenshot main-menu-danish "${danish[@]}"
wanted matrix-display && screenshot matrix-display "${matrix[@]}"
wanted plane-plot && screenshot plane-plot "${plane[@]}"
wanted wire-frame && screenshot wire-frame "${space[@]}"
wanted polynomial-graph && screenshot polynomial-graph "${graph[@]}"
wanted plane-plot-tmux && SHOT="tmux 80x25" screenshot plane-plot-tmux "${plane[@]}"
wanted plane-plot-tmux-120x40 && SHOT="tmux 120x40" screenshot plane-plot-tmux-120x40 "${plane[@]}"
wanted plane-plot-tmux-200x60 && SHOT="tmux 200x60" screenshot plane-plot-tmux-200x60 "${plane[@]}"
wanted wire-frame-tmux && SHOT="tmux 80x25" screenshot wire-frame-tmux "${space[@]}"
wanted polynomial-graph-tmux && SHOT="tmux 80x25" screenshot polynomial-graph-tmux "${graph[@]}"
wanted polynomial-dip-tmux && SHOT="tmux 80x25" screenshot polynomial-dip-tmux "${dip[@]}"
wanted plane-plot-xterm && SHOT="xterm 80x25" screenshot plane-plot-xterm "${plane[@]}"
wanted window-main-menu && window_screenshot window-main-menu "${english[@]}"
wanted window-help && window_screenshot window-help "${english[@]}" F1
wanted window-plane-plot && window_screenshot window-plane-plot "${plane[@]}"
wanted window-wire-frame && window_screenshot window-wire-frame "${space[@]}"
wanted window-polynomial-dip && window_screenshot window-polynomial-dip "${dip[@]}"
exit 0
