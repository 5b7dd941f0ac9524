#!/usr/bin/env bash
# End-to-end test on native Wayland: every window of the program survives
# the states that weston's desktop shell sets with its key bindings
# (Super+Shift+F fullscreen, Super+Shift+M maximised, each pressed again to
# go back), and the fixed-size help dialog keeps showing its rows.
#   wayland-states.sh CAROMIX_BINARY OUTPUT_DIR
#
# A window that ignores the size its compositor configures for such a state
# is a protocol error on Wayland, which ends the program with all its balls.
set -euo pipefail
bin=$(realpath "$1")
out=$(realpath -m "$2")
rm -rf "$out"
mkdir -p "$out/shots"
. "$(dirname "$0")/session.sh"
. "$(dirname "$0")/wayland-session.sh"

# settled: the program has drawn twice since now (its balls draw every
# period), so it has answered what weston sent it before; weston reported no
# protocol error, and the program still runs.
settled() {
  local from
  from=$(wc -l <"$log")
  for _ in $(seq 400); do
    [ "$(tail -n +"$from" "$log" | grep -c 'rq wl_surface@[0-9]*\.commit()')" -ge 2 ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.025
  done
  if grep -F '.error(' "$log" >&2 || ! kill -0 "$pid" 2>/dev/null; then
    cat "$err" >&2
    fail "the program ended after $1"
  fi
}
# each_state WINDOW: every state change of weston's bindings on the window
# that has the keyboard, and back.
each_state() {
  local keys
  for keys in super+shift+f super+shift+f super+shift+m super+shift+m; do
    weston_key "$keys"
    settled "$keys on the $1"
  done
}
# grid_pixels NAME: the pixels of the help list's grid lines: only its rows
# draw them.
grid_pixels() { convert "$out/$1.png" -fill black +opaque '#C7C7C7' -fill white -opaque '#C7C7C7' -format "%[fx:round(mean*w*h)]" info:; }
# balls_move: two screenshots a few periods apart differ.
balls_move() {
  screenshot "$1-a"
  for _ in $(seq 20); do
    sleep 0.1
    screenshot "$1-b"
    [ "$(compare -metric AE "$out/$1-a.png" "$out/$1-b.png" null: 2>&1 || true)" != 0 ] && return 0
  done
  fail "the balls stand still after $1"
}

step "weston's X11 backend, three balls"
on_weston_keyboard states
first_ball
weston_key ctrl+n ctrl+n
wait_title "Caromix - 3 Balls"

step "the help dialog: fullscreen, maximised and back"
weston_key F1
wait_title "Help Dialog"
settled "F1"
each_state "help dialog"
weston_key super+shift+f
settled "fullscreen help dialog"
screenshot help-fullscreen
[ "$(grid_pixels help-fullscreen)" -ge 3000 ] || fail "the fullscreen help dialog shows no rows"
weston_key super+shift+f
settled "help dialog back from fullscreen"
screenshot help-back
[ "$(grid_pixels help-back)" -ge 3000 ] || fail "the help dialog shows no rows after fullscreen"
weston_key Escape

step "the About box: fullscreen, maximised and back"
# The toolbar's About button. Weston moves its pointer by the motions of
# the X pointer: into the top left corner first, and from there to the button.
xdotool mousemove 1023 767 sleep 0.1 mousemove 0 0 sleep 0.1 mousemove 221 100 sleep 0.1 click 1
wait_title "About Caromix"
settled "About"
each_state "About box"
weston_key Escape
settled "Escape on the About box"

step "the main window: restored, maximised, fullscreen and back"
each_state "main window"

step "the balls still move"
balls_move end

step "SIGTERM ends it with exit code 0 and a quiet standard error"
end_by_sigterm
echo "wayland-states: all steps passed"
