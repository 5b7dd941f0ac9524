#!/usr/bin/env bash
# The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP, SIGUSR1,
# SIGUSR2, SIGPWR, a real-time one) close it as File > Exit does: the window
# goes, the recent-file list is saved, and the exit code is 0. The timer and
# asynchronous-input signals are ignored. A signal while the start-up's
# message box is up ends the start as that box's answer would. The profile
# is written, once, as the window goes; a second signal while it closes, or
# any signal in the teardown after File > Exit (Reset's pauses for many
# balls), ends it at once, by that signal.
#   signals.sh CAROMIX_BINARY OUTPUT_DIR
. "$(dirname "$0")/session.sh" "$@"
start_display
conf() { echo "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Caromix.conf"; }

for signal in TERM INT HUP USR1 USR2 PWR RTMIN+3; do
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

step "SIGALRM, SIGVTALRM, SIGPROF and SIGIO are ignored"
export XDG_CONFIG_HOME=$out/config-ignored
start_program
wait_caption "Caromix - 0 Balls"
for signal in ALRM VTALRM PROF IO; do kill -s "$signal" "$pid"; done
add_balls 1  # answered only by a program that still runs
kill -s TERM "$pid"
wait_end 10
[ "$rc" -eq 0 ] || fail "after the ignored signals and SIGTERM: exit code $rc"

step "SIGTERM under the start-up's message box ends the start as the box would"
export XDG_CONFIG_HOME=$out/config-box
rm -f "$out/pipe"
mkfifo "$out/pipe"
"$bin" "$out/pipe" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
wait_window '^Caromix$' 20 >/dev/null || fail "no message about the pipe"
kill -s TERM "$pid"
wait_end 10
[ "$rc" -eq 1 ] || fail "SIGTERM under the start-up's box: exit code $rc, expected the refused start's 1"

step "SIGTERM under the modal About box ends the box first, then closes as well"
export XDG_CONFIG_HOME=$out/config-about
start_program
wait_caption "Caromix - 0 Balls"
open_menu alt+h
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
# profile_holds TEXT: the recent-file list in the profile names TEXT.
profile_holds() { grep -qF "$1" "$(conf)" 2>/dev/null; }

step "File > Exit saves the profile as the window goes, and a signal in the teardown ends it at once"
export XDG_CONFIG_HOME=$out/config-teardown
rm -rf "$XDG_CONFIG_HOME"
: >"$out/field-teardown.txt"
start_program "$out/field-teardown.txt"
wait_caption "Caromix - 0 Balls"
add_balls 200  # five seconds of Reset's pauses when the window closes
open_menu alt+f
key x
for _ in $(seq 100); do profile_holds "$out/field-teardown.txt" && break; sleep 0.02; done
profile_holds "$out/field-teardown.txt" || fail "the profile was not saved as the window closed"
kill -0 "$pid" 2>/dev/null || fail "the program ended before its teardown"
kill -s TERM "$pid"
wait_end 2
[ "$rc" -eq $((128 + 15)) ] || fail "SIGTERM during the teardown: exit code $rc"

step "the profile is written once: a later teardown leaves another instance's list alone"
export XDG_CONFIG_HOME=$out/config-once
rm -rf "$XDG_CONFIG_HOME"
: >"$out/field-once.txt"
start_program "$out/field-once.txt"
wait_caption "Caromix - 0 Balls"
add_balls 40  # a second of pauses
open_menu alt+f
key x
for _ in $(seq 100); do profile_holds "$out/field-once.txt" && break; sleep 0.02; done
profile_holds "$out/field-once.txt" || fail "the profile was not saved as the window closed"
sed -i "s|$out/field-once.txt|$out/other-instance.txt|" "$(conf)"
wait_end 10
[ "$rc" -eq 0 ] || fail "File > Exit: exit code $rc"
profile_holds "$out/other-instance.txt" || fail "the teardown wrote the profile again: $(cat "$(conf)")"
echo "signals: all steps passed"
