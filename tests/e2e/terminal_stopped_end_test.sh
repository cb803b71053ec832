#!/bin/bash
# A program stopped with Ctrl-Z ends at once when the shell sends it SIGTERM
# or SIGHUP (kill %1): it must not wait for the terminal it gave back, and the
# shell keeps a sane terminal.
E2E_NAME=stopped-end
source "$(dirname "$0")/tmux_lib.sh"

start_tmux
for signal in TERM:Terminated HUP:Hangup; do
  name=${signal%:*}
  tm send-keys "clear; echo BEFORE-$name" Enter
  wait_for "BEFORE-$name"
  tm send-keys "TERM=xterm-256color ./zyrak" Enter
  wait_for "CHOICE OF LANGUAGE:"
  tm send-keys C-z
  wait_for "Stopped"
  wait_for "BEFORE-$name"

  tm send-keys "kill -$name %1" Enter
  wait_for_exit 20
  # bash reports the ended job before its next prompt, once it has collected
  # it. bash 5.2 can miss a job that ends at once after the SIGCONT that
  # kill %1 sends: its wait on the continue finds nothing, and it does not
  # wait again on the SIGCHLD of the end. An external command's end makes it
  # wait again, and it collects both.
  tm send-keys "env true" Enter
  wait_for "${signal#*:}"
  jobs_file="$WORK/jobs.$name"
  tm send-keys "jobs > $jobs_file; echo end >> $jobs_file" Enter
  [ "$(wait_for_file "$jobs_file")" = "end" ] || fail "jobs after kill -$name: $(cat "$jobs_file")"
  expect_terminal_restored
done

# Put in the background with bg, it stops when it wants the terminal back and
# ends from there too; brought back with fg it runs on.
tm send-keys "clear; echo BEFORE-bg" Enter
wait_for "BEFORE-bg"
tm send-keys "TERM=xterm-256color ./zyrak" Enter
wait_for "CHOICE OF LANGUAGE:"
tm send-keys C-z
wait_for "Stopped"
tm send-keys "bg" Enter
wait_for "&"
# The shell counts the job as running from bg on, until it sees it stop again.
deadline=$((SECONDS + 20)) n=0
until [ -s "$WORK/stopped.$n" ]; do
  [ $SECONDS -lt $deadline ] || fail "not stopped again in the background"
  n=$((n + 1))
  tm send-keys "clear; jobs -s > $WORK/tmp.$n; mv $WORK/tmp.$n $WORK/stopped.$n" Enter
  until [ -e "$WORK/stopped.$n" ] || [ $SECONDS -ge $deadline ]; do sleep 0.05; done
done
expect_terminal_restored
tm send-keys "clear; fg" Enter
wait_for "CHOICE OF LANGUAGE:"
wait_for_format '#{alternate_on}' 1
tm send-keys C-z
wait_for "Stopped"
tm send-keys "kill %1" Enter
wait_for_exit 20
expect_terminal_restored

tm send-keys "clear; echo 'still'\"-\"'here'" Enter
wait_for "still-here"
echo "PASS"
