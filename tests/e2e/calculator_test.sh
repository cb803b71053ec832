#!/usr/bin/env bash
# F2 in the English main menu: the calculator works out the example expression.
# Usage: calculator_test.sh path/to/zyrak
set -euo pipefail

binary=$(realpath "$1")
server="zyrak-calculator-$$"
tmux_() { tmux -L "$server" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true' EXIT

# Waits until the pane shows `pattern` (a fixed string), for at most 20 s.
wait_for() {
  local pattern=$1 deadline=$((SECONDS + 20))
  until tmux_ capture-pane -p | grep -qF -- "$pattern"; do
    if ((SECONDS >= deadline)); then
      echo "timed out waiting for: $pattern" >&2
      tmux_ capture-pane -p >&2
      exit 1
    fi
    sleep 0.1
  done
}

tmux_ -f /dev/null new-session -d -x 80 -y 25 -c "$(dirname "$binary")" "$binary"
tmux_ set -g status off
tmux_ set -sg escape-time 10

wait_for "English version"
tmux_ send-keys Down Enter
wait_for "Simple calculator"
tmux_ send-keys F2
wait_for "Input example: 112+6*9-90210/42"
tmux_ send-keys "112+6*9-90210/42" Enter
wait_for "Result: -1981.85714"

# The number is drawn in LightGreen: SGR 92, 256-colour 10 or 83 (5fff5f), or
# 24-bit 55ff55, depending on the colours the pane offers.
line=$(tmux_ capture-pane -p -e | sed -n 14p)
if ! grep -qE '\[(92|38;5;(10|83)|38;2;85;255;85)(;[0-9;]*)?m-1981\.85714' <<<"$line"; then
  echo "result not in LightGreen: $line" >&2
  exit 1
fi

tmux_ send-keys x
wait_for "F2: Simple calculator"
if tmux_ capture-pane -p | grep -qF "Simple Calculator"; then
  echo "the calculator window is still on the screen" >&2
  exit 1
fi
echo "ok"
