#!/usr/bin/env bash
# End-to-end test on native Wayland: every window of the program survives
# the states that weston's desktop shell sets with its key bindings
# (Super+Shift+F fullscreen, Super+Shift+M maximised, each pressed again to
# go back): the main window, the help dialog, the About box, the Open and
# Save As dialogs and a message box; the main window, the About box and the
# Save As dialog also fullscreen and maximised at once, then unmaximised.
# The fixed-size help dialog keeps showing its rows, and is whole again when
# back.
#   wayland-states.sh CAROMIX_BINARY OUTPUT_DIR
#
# A window that ignores the size its compositor configures for such a state
# is a protocol error on Wayland, which ends the program with all its balls.
. "$(dirname "$0")/session.sh" "$@"
mkdir -p "$out/shots"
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
# each_state WINDOW [KEY]: every state change of weston's bindings on the
# window that has the keyboard, and back. A window draws anew in each state,
# which is when weston checks its size: KEY makes a dialog of one size draw
# (the focus moves); the others draw at their new size.
each_state() {
  local keys
  for keys in super+shift+f super+shift+f super+shift+m super+shift+m; do
    weston_key "$keys"
    settled "$keys on the $1"
    if [ -n "${2:-}" ]; then
      weston_key "$2"
      settled "$2 after $keys on the $1"
    fi
  done
}
# wait_log LINE PATTERN WHAT: until weston's log has a line that matches
# PATTERN after line LINE.
wait_log() {
  for _ in $(seq 400); do
    tail -n +"$1" "$log" | grep -q "$2" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.025
  done
  settled "$3"
  fail "no $2 after $3"
}
# fullscreen_unmaximised WINDOW normal|maximised [KEY]: the window
# fullscreen and maximised (fullscreen on top of maximised when it is so),
# then unmaximised while still fullscreen: weston 10 then configures the
# fullscreen state with no size and takes any frame as too large for it,
# and the program answers by leaving fullscreen for maximised and asking
# for fullscreen again. Then back to the state it had.
fullscreen_unmaximised() {
  local from key keys=super+shift+f
  [ "$2" = maximised ] || keys="$keys super+shift+m"
  for key in $keys; do
    weston_key "$key"
    settled "$key on the $1"
  done
  from=$(wc -l <"$log")
  weston_key super+shift+m
  wait_log "$from" 'rq xdg_toplevel@[0-9]*\.set_fullscreen(' "super+shift+m on the fullscreen and maximised $1"
  settled "super+shift+m on the fullscreen and maximised $1"
  if [ -n "${3:-}" ]; then
    weston_key "$3"
    settled "$3 on the $1 fullscreen again"
  fi
  # Out of fullscreen to maximised, and from there to normal.
  for key in $keys; do
    weston_key "$key"
    settled "$key on the $1 back"
  done
}
# pixels NAME COLOUR: how many pixels of NAME.png are of that colour.
pixels() { convert "$out/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" -format "%[fx:round(mean*w*h)]" info:; }
# The help list's grid lines, which only its rows draw, and the frame that
# marks the help dialog's OK button, the default one.
grid='#C7C7C7' ok_frame='#26709E'
# click X Y: a click at X,Y on weston's output. Weston moves its pointer by
# the motions of the X pointer: into the top left corner first, and from
# there to X,Y.
click() { xdotool mousemove 1023 767 sleep 0.1 mousemove 0 0 sleep 0.1 mousemove "$1" "$2" sleep 0.1 click 1; }
# toolbar_click X: the toolbar's button at X.
toolbar_click() { click "$1" 100; }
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

step "the help dialog: fullscreen, maximised and back, whole again"
weston_key F1
wait_title "Help Dialog"
settled "F1"
screenshot help-before
[ "$(pixels help-before "$ok_frame")" -gt 100 ] || fail "the help dialog shows no OK button"
each_state "help dialog" Tab
weston_key super+shift+f
settled "fullscreen help dialog"
screenshot help-fullscreen
[ "$(pixels help-fullscreen "$grid")" -ge 3000 ] || fail "the fullscreen help dialog shows no rows"
weston_key super+shift+f
settled "help dialog back from fullscreen"
screenshot help-back
# The same rows and the same OK button as before, neither cut nor stretched.
for colour in "$grid" "$ok_frame"; do
  [ "$(pixels help-back "$colour")" -eq "$(pixels help-before "$colour")" ] ||
    fail "the help dialog back from fullscreen is not as before: $(pixels help-back "$colour") pixels of $colour, not $(pixels help-before "$colour")"
done
weston_key Escape

step "the About box: fullscreen, maximised and back"
toolbar_click 221
wait_title "About Caromix"
settled "About"
each_state "About box" Tab
fullscreen_unmaximised "About box" normal Tab

step "the About box: minimised by its title bar's button, and back"
# Weston places a dialog where it likes; the title bar's minimise button is
# at a fixed place from the dialog's OK button, found by its frame.
screenshot about
read -r ok_x ok_y < <(convert "$out/about.png" -fill black +opaque "$ok_frame" -fill white -opaque "$ok_frame" -trim \
  -format "%X %Y\n" info:)
from=$(wc -l <"$log")
click $((ok_x + 140)) $((ok_y - 273))
wait_log "$from" 'rq xdg_toplevel@[0-9]*\.set_minimized()' "the About box's minimise button"
settled "the About box minimised"
screenshot about-minimised
[ "$(pixels about-minimised "$ok_frame")" -eq 0 ] || fail "the minimised About box still shows"
# Weston's window switcher gives it the keyboard again.
from=$(wc -l <"$log")
xdotool windowfocus --sync "$output" keydown super key Tab keyup super
wait_log "$from" 'ev wl_keyboard@[0-9]*\.enter(' "Super+Tab"
from=$(wc -l <"$log")
weston_key Escape
wait_log "$from" 'rq xdg_toplevel@[0-9]*\.destroy()' "Escape on the About box"
settled "Escape on the About box"

step "the Open dialog and a message box: fullscreen, maximised and back"
# A file that cannot be opened as a document: the program says so in a
# message box.
mkfifo "$out/pipe"
toolbar_click 56
wait_title "Open"
settled "Open"
each_state "Open dialog"
xdotool windowfocus --sync "$output" type "$out/pipe"
weston_key Return
wait_title "Caromix"
settled "the message box"
each_state "message box" Tab
weston_key Return
settled "Return on the message box"

step "the Save As dialog: fullscreen, maximised and back"
toolbar_click 82
wait_title "Save As"
settled "Save As"
each_state "Save As dialog"
fullscreen_unmaximised "Save As dialog" normal
from=$(wc -l <"$log")
weston_key Escape
# Weston's bindings act on the window that has the keyboard.
wait_log "$from" 'ev wl_keyboard@[0-9]*\.enter(' "Escape on the Save As dialog"

step "the main window: restored, maximised, fullscreen and back"
each_state "main window"
fullscreen_unmaximised "main window" maximised

step "the balls still move"
balls_move end

step "SIGTERM ends it with exit code 0 and a quiet standard error"
end_by_sigterm
echo "wayland-states: all steps passed"
