#!/usr/bin/env bash
# End-to-end test: the real program under its own Xvfb, driven with xdotool
# as a user would, checked by its caption, its threads and a screenshot.
#   e2e.sh CAROMIX_BINARY OUTPUT_DIR
set -euo pipefail
bin=$(realpath "$1")
out=$2
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "--- $*"; }

# A display of our own, so that nothing else on the machine interferes.
for n in $(seq 91 199); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
pid=
wm=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
# A window manager, so that the window starts maximised and takes the focus
# as on a desktop.
openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm=$!
sleep 0.5

"$bin" >"$out/caromix.log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Caromix - ' | head -n 1) || fail "no window"

caption() { xdotool getwindowname "$wid"; }
wait_caption() {
  for _ in $(seq 200); do [ "$(caption)" = "$1" ] && return 0; sleep 0.025; done
  fail "caption is '$(caption)', expected '$1'"
}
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

# The window manager maximises the window; wait for that before taking its
# geometry (X Y WIDTH HEIGHT), on which every click depends.
for _ in $(seq 200); do
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" -ge 1000 ] && [ "$HEIGHT" -ge 700 ] && break
  sleep 0.05
done
[ "$WIDTH" -ge 1000 ] || fail "the window is ${WIDTH}x${HEIGHT}, not maximised"
# No --sync: it waits forever when the pointer is already there.
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
key() { xdotool windowfocus --sync "$wid" key --clearmodifiers "$@"; }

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
sleep 0.2
import -window root "$out/e2e.png"
# Pixels of the field area that are not white: four discs of 50 pixels.
coloured=$(convert "$out/e2e.png" -crop "$((WIDTH - 40))x$((HEIGHT - 160))+$((X + 20))+$((Y + 100))" +repage \
  -fill black +opaque white -negate -format "%[fx:round(mean*w*h)]" info:)
[ "$coloured" -ge 4000 ] || fail "only $coloured coloured pixels in the field"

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
read -r nx ny < <(convert "$out/toolbar.png" -crop 160x70+"$cx"+"$((cy + 24))" +repage txt:- |
  awk -F'[,: ]+' '/#000000/ { if (!found || $1 < x) { x = $1; y = $2; found = 1 } } END { if (found) print x, y }')
[ -n "${nx:-}" ] || fail "no toolbar button found below the menu bar"
xdotool mousemove $((cx + nx + 5)) $((cy + 24 + ny + 7)) click 1
wait_caption "Caromix - 1 Balls"
xdotool mousemove $((cx + nx + 5)) $((cy + 24 + ny + 7)) click 1
wait_caption "Caromix - 2 Balls"
key ctrl+r
wait_caption "Caromix - 0 Balls"

step "--version prints the name and the project's version; --help and a bad option answer and end"
version=$(sed -n 's/^project(Caromix VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ "$("$bin" --version 2>/dev/null)" = "Caromix $version" ] || fail "--version printed '$("$bin" --version 2>&1)'"
"$bin" --help 2>/dev/null | grep -q -- '--version' || fail "--help does not list --version"
rc=0
"$bin" --no-such-option >/dev/null 2>"$out/bad-option.txt" || rc=$?
[ "$rc" -ne 0 ] || fail "an unknown option exited with 0"
grep -q -- "--no-such-option" "$out/bad-option.txt" || fail "the error does not name the option"

step "F1 shows the help dialog; its New row, selected and run with Enter, adds a ball"
key F1
dlg=$(timeout 10 xdotool search --sync --onlyvisible --name '^Help Dialog$' | head -n 1) || fail "no help dialog"
# Tab leaves the OK button for the list, on its first row (New), which
# Space selects.
xdotool windowfocus --sync "$dlg" key Tab space Return
wait_caption "Caromix - 1 Balls"
import -window root "$out/help.png"

step "File > Exit ends the program with exit code 0"
key alt+f
sleep 0.3
key x
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.025; done
kill -0 "$pid" 2>/dev/null && fail "still running after File > Exit"
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit code $rc"
echo "e2e: all steps passed"
