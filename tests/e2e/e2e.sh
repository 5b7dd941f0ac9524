#!/usr/bin/env bash
# End-to-end test: the real program under its own Xvfb, driven with xdotool
# as a user would, checked by its caption, its threads and a screenshot.
#   e2e.sh CAROMIX_BINARY OUTPUT_DIR
. "$(dirname "$0")/session.sh" "$@"

start_display
start_program
# Every click below depends on the maximised window's geometry.
[ "$WIDTH" -ge 1000 ] || fail "the window is ${WIDTH}x${HEIGHT}, not maximised"

# The program's threads: Qt's, the drawing's helpers (started by the first
# frames that need them, then kept) and one for each ball.
threads() { ls "/proc/$pid/task" | wc -l; }
# steady_threads: the count once it has held for a tenth of a second, when
# the start-up has started all of its threads.
steady_threads() {
  local last=0 n held=0
  for _ in $(seq 400); do
    n=$(threads)
    if [ "$n" -eq "$last" ]; then held=$((held + 1)); else held=0 last=$n; fi
    [ "$held" -ge 4 ] && { echo "$n"; return 0; }
    sleep 0.025
  done
  fail "the thread count does not settle: $n"
}
wait_threads() {
  for _ in $(seq 200); do [ "$(threads)" -le "$1" ] && return 0; sleep 0.025; done
  fail "$(threads) threads, expected at most $1"
}

# No --sync: it waits forever when the pointer is already there.
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }

step "start-up"
wait_caption "Caromix - 0 Balls"
baseline=$(steady_threads)

step "a click on empty space adds a ball; a second click on it selects it"
# The ball moves from the start (up to 6 pixels a tick) and a click hits it
# only once its thread has set its start values, so the second click comes
# 20 ms after the first, 8 pixels off (or it would be a double click). A
# ball that got away in the meantime is no failure of the program: reset and
# try again.
for attempt in 1 2 3 4 5; do
  xdotool mousemove $((X + 300)) $((Y + 300)) click 1 sleep 0.02 mousemove $((X + 308)) $((Y + 300)) click 1
  for _ in $(seq 200); do [ "$(caption)" = "Caromix - 0 Balls" ] || break; sleep 0.025; done
  sleep 0.1
  [ "$(caption)" = "Caromix - 1 Balls; 1 Selected" ] && break
  key ctrl+r
  wait_caption "Caromix - 0 Balls"
done
wait_caption "Caromix - 1 Balls; 1 Selected"

step "Ctrl+D deletes the selected ball"
key ctrl+d
wait_caption "Caromix - 0 Balls"

step "more balls, each on a thread of its own"
click 200 250; click 500 300; click 800 400
wait_caption "Caromix - 3 Balls"
[ "$(threads)" -ge $((baseline + 3)) ] || fail "3 balls but only $(threads) threads (baseline $baseline)"
key ctrl+n
wait_caption "Caromix - 4 Balls"

step "screenshot shows the balls"
# Four discs of 50 pixels, once the frames have drawn them.
for _ in $(seq 40); do
  n=$(coloured e2e)
  [ "$n" -ge 4000 ] && break
  sleep 0.05
done
[ "$n" -ge 4000 ] || fail "only $n coloured pixels in the field"

step "Ctrl+R removes every ball and their threads end"
key ctrl+r
wait_caption "Caromix - 0 Balls"
wait_threads "$baseline"

step "the toolbar's first button, New, adds a ball"
new=$(toolbar_button 0)
# shellcheck disable=SC2086 # "X Y"
xdotool mousemove $new click 1
wait_caption "Caromix - 1 Balls"
# shellcheck disable=SC2086
xdotool mousemove $new click 1
wait_caption "Caromix - 2 Balls"
key ctrl+r
wait_caption "Caromix - 0 Balls"

step "--version prints the name and the project's version; --help and a bad option answer and end"
version=$(project_version)
[ "$("$bin" --version 2>/dev/null)" = "Caromix $version" ] || fail "--version printed '$("$bin" --version 2>&1)'"
"$bin" --help 2>/dev/null | grep -q -- '--version' || fail "--help does not list --version"
rc=0
"$bin" --no-such-option >/dev/null 2>"$out/bad-option.txt" || rc=$?
[ "$rc" -ne 0 ] || fail "an unknown option exited with 0"
grep -q -- "--no-such-option" "$out/bad-option.txt" || fail "the error does not name the option"

step "F1 shows the help dialog; its New row, selected and run with Enter, adds a ball"
key F1
dlg=$(wait_window '^Help Dialog$' 10) || fail "no help dialog"
# Tab leaves the OK button for the list, on its first row (New), which
# Space selects.
xdotool windowfocus --sync "$dlg" key Tab space Return
wait_caption "Caromix - 1 Balls"
import -window root "$out/help.png"

step "File > Exit ends the program with exit code 0"
file_exit
echo "e2e: all steps passed"
