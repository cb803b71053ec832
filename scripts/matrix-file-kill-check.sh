#!/usr/bin/env bash
# Kills the program with SIGKILL at random moments while it saves matrices
# into its --matrices file, and checks after every kill that the file still
# reads. Each run types matrix after matrix (5 x 5, overwriting the slots A
# to S in turn) and is killed 0 to 1.5 s after the typing starts.
# A start without a terminal reads the file before it looks for one, so
# status 1 there means the file read, status 2 that it did not.
# Usage: matrix-file-kill-check.sh [zyrak binary, default build/zyrak] [kills, default 200] [side by side, default 4]
set -euo pipefail
ZYRAK=$(readlink -f "${1:-build/zyrak}")
kills=${2:-200}
workers=${3:-4}
work=$(mktemp -d)
# The status stays the one the script ends with: a server already gone is no failure.
trap 'for s in "$work"/socket.*; do [ -e "$s" ] && { tmux -L "$(cat "$s")" kill-server 2>/dev/null || true; }; done; rm -rf "$work"' EXIT

# The keys of one run: English, linear algebra, matrix entry, then 19 x 8
# matrices, each overwriting its slot with 25 values of its own.
keys=(Down Enter Down Down Enter Enter)
for round in $(seq 1 8); do
  for letter in a b c d e f g h i j k l m n o p q r s; do
    keys+=("$letter" o 5 Enter 5 Enter)
    for value in $(seq 1 25); do keys+=("$((round * 100 + value)),$RANDOM" Enter); done
    keys+=(h)
  done
done

worker() {
  local id=$1 count=$2 file="$work/m$1.txt" socket="kill-$$-$1" i rc
  echo "$socket" >"$work/socket.$id"
  : >"$work/result.$id"
  {
    for letter in A B C D E F G H I J K L M N O P Q R S; do
      printf '%s 5 5\n' $letter
      for row in 1 2 3 4 5; do echo "1 2 3 4 5"; done
    done
  } >"$file"
  for i in $(seq 1 "$count"); do
    rm -f "$file.tmp"
    tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 "TERM=xterm-256color exec $ZYRAK -m $file"
    until tmux -L "$socket" capture-pane -p 2>/dev/null | grep -qF "CHOICE OF LANGUAGE:"; do sleep 0.05; done
    local pid before
    pid=$(tmux -L "$socket" display -p '#{pane_pid}')
    before=$(md5sum <"$file")
    (
      for ((k = 0; k < ${#keys[@]}; k += 300)); do
        tmux -L "$socket" send-keys "${keys[@]:k:300}" 2>/dev/null || exit 0
      done
    ) &
    local typist=$!
    sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", r / 32767 * 1.5 }')"
    kill -9 "$pid"
    tmux -L "$socket" kill-server 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
    wait "$typist" || true
    rc=0
    "$ZYRAK" -m "$file" </dev/null >/dev/null 2>"$work/err.$id" || rc=$?
    if [ "$rc" != 1 ] || ! grep -qF "must be a terminal" "$work/err.$id"; then
      echo "FAIL after kill $i of worker $id: status $rc: $(cat "$work/err.$id")"
      cp "$file" "/tmp/zyrak-kill-failed-$id.txt"
      exit 1
    fi
    local changed=0 torn=0
    [ "$(md5sum <"$file")" != "$before" ] && changed=1
    [ -e "$file.tmp" ] && torn=1
    echo "$changed $torn" >>"$work/result.$id"
  done
}

per=$(((kills + workers - 1) / workers))
pids=()
for id in $(seq 1 "$workers"); do
  worker "$id" "$per" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
cat "$work"/result.* | awk -v failed=$failed '
  { runs++; changed += $1; torn += $2 }
  END {
    if (failed) exit 1
    printf "%d kills: the file read every time; %d runs had changed it, %d were killed with a half-written file beside it\n", runs, changed, torn
  }'
