#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP close the program as File > Exit does: the
# window goes, the recent-file list is saved, and the exit code is 0. A
# second signal while it closes (Reset's pauses for many balls) ends it at
# once, by that signal.
#   signals.sh CAROMIX_BINARY OUTPUT_DIR
set -euo pipefail
bin=$(realpath "$1")
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"
start_display
conf() { echo "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Caromix.conf"; }

for signal in TERM INT HUP; do
  step "SIG$signal closes the window and saves the profile"
  export XDG_CONFIG_HOME=$out/config-$signal
  rm -rf "$XDG_CONFIG_HOME"
  : >"$out/field-$signal.txt"
  start_program "$out/field-$signal.txt"
  wait_caption "Caromix - 0 Balls"
  add_balls 20
  kill -s "$signal" "$pid"
  wait_end 10
  [ "$rc" -eq 0 ] || fail "SIG$signal: exit code $rc"
  grep -qF "$out/field-$signal.txt" "$(conf)" || fail "SIG$signal: the recent-file list was not saved"
done

step "SIGTERM under the modal About box ends the box first, then closes as well"
export XDG_CONFIG_HOME=$out/config-about
start_program
wait_caption "Caromix - 0 Balls"
key alt+h
sleep 0.3
key a
wait_window '^About Caromix$' 10 >/dev/null || fail "no About box"
kill -s TERM "$pid"
wait_end 10
[ "$rc" -eq 0 ] || fail "SIGTERM under the About box: exit code $rc"

step "a second SIGTERM while the program closes ends it at once"
export XDG_CONFIG_HOME=$out/config-twice
start_program
wait_caption "Caromix - 0 Balls"
add_balls 400  # ten seconds of Reset's pauses when the window closes
kill -s TERM "$pid"
for _ in $(seq 100); do xwininfo -id "$wid" 2>/dev/null | grep -q 'IsViewable' || break; sleep 0.02; done
kill -0 "$pid" 2>/dev/null || fail "the first signal ended the program before its window had closed"
kill -s TERM "$pid"
wait_end 2
[ "$rc" -eq $((128 + 15)) ] || fail "after the second SIGTERM: exit code $rc"
echo "signals: all steps passed"
