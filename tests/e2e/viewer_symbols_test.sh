#!/bin/bash
# The wire-frame viewer in tmux, which passes no images: the projection's
# answer "y" shows the axes and vectors as symbol art, the White axes whole
# and meeting the Yellow vectors and the LightCyan result, arrow keys turn them,
# Esc brings the text screen back as it was with nothing typed in the
# picture acting on it, and SIGTERM in the picture gives the terminal back.
E2E_NAME=viewer_symbols
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/symbol_art_lib.sh"

start_english
projection_graphic_question

EVENTUALLY_SECONDS=8
drawn() { screen_text | LC_ALL=C.UTF-8 sed 's/ //g' | tr -d '\n' | LC_ALL=C.UTF-8 wc -m; }
picture_up() { ! screen_text | grep -qF "PROJECTION" && [ "$(drawn)" -ge 20 ]; }

tm send-keys y
eventually picture_up || fail "no wire frame after y"
# At 256 colours White is 231, Yellow 227 and LightCyan 87.
eventually joined "38;5;231" "38;5;227" "38;5;87" || fail "the wire frame is broken: $(colour_pieces)"
unturned=$(screen_text)
changed() { [ "$(screen_text)" != "$unturned" ]; }
for _ in 1 2 3 4 5 6; do tm send-keys Right; sleep 0.08; done
eventually changed || fail "Right did not turn the picture"
eventually joined "38;5;231" "38;5;227" "38;5;87" || fail "the turned wire frame is broken: $(colour_pieces)"
turned=$(screen_text)
tm send-keys Up Up Up
differs_from_turned() { [ "$(screen_text)" != "$turned" ]; }
eventually differs_from_turned || fail "Up did not turn the picture"

# "h" typed in the picture would start a new pass if it reached the prompt.
tm send-keys h Escape
wait_for "Do you want to stay (H)ere"
sleep 0.3
screen_text | grep -qF "Projection:" || fail "a key typed in the picture reached the prompt"
screen_text | grep -qF "1.64705882" || fail "the results are gone after the picture"
tm send-keys h
wait_for_format '#{cursor_y}' 8  # a fresh pass waits in the first field (row 9)
for n in 1 2 3 4 0 1; do tm send-keys "$n" Enter; done
wait_for "Graphic (Y/N)?"
tm send-keys y
eventually picture_up || fail "no wire frame the second time"

pid=$(zyrak_pid) || fail "no zyrak process in the pane"
kill -TERM "$pid"
wait_for_exit
expect_terminal_restored
tm send-keys "clear; echo 'typed'\"-\"'after'" Enter
wait_for "typed-after"
echo "PASS"
