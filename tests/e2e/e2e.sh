#!/usr/bin/env bash
# End-to-end test: the real program under its own Xvfb, driven with xdotool
# as a user would, checked by its caption, its threads and a screenshot.
#   e2e.sh CAROMIX_BINARY OUTPUT_DIR
set -euo pipefail
bin=$(realpath "$1")
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_display
start_program
# Every click below depends on the maximised window's geometry.
[ "$WIDTH" -ge 1000 ] || fail "the window is ${WIDTH}x${HEIGHT}, not maximised"

# A large frame is drawn with short-lived helper threads; the least of a
# dozen counts spread over a few periods leaves them out.
threads() {
  local least="" n
  for _ in $(seq 12); do
    n=$(ls "/proc/$pid/task" | wc -l)
    if [ -z "$least" ] || [ "$n" -lt "$least" ]; then least=$n; fi
    sleep 0.005
  done
  echo "$least"
}
wait_threads() {
  for _ in $(seq 200); do [ "$(threads)" -le "$1" ] && return 0; sleep 0.025; done
  fail "$(threads) threads, expected at most $1"
}

# No --sync: it waits forever when the pointer is already there.
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }

step "start-up"
wait_caption "Caromix - 0 Balls"
baseline=$(threads)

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
# The client area's origin on the screen, decorations left out.
cx=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {print $NF}')
cy=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ {print $NF}')
import -window root "$out/toolbar.png"
# Below the menu bar, the leftmost black pixel is the outline of the New
# button's page (the gripper's dots are grey).
read -r nx ny < <(leftmost "$out/toolbar.png" "160x70+$cx+$((cy + 24))" '#000000')
[ -n "${nx:-}" ] || fail "no toolbar button found below the menu bar"
xdotool mousemove $((cx + nx + 5)) $((cy + 24 + ny + 7)) click 1
wait_caption "Caromix - 1 Balls"
xdotool mousemove $((cx + nx + 5)) $((cy + 24 + ny + 7)) click 1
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
