#!/usr/bin/env bash
# End-to-end test on native Wayland: the real program on Qt's wayland
# platform under a weston of its own, checked by the titles it gives its
# window, by weston's screenshots and by how it ends on SIGTERM.
#   wayland.sh CAROMIX_BINARY OUTPUT_DIR
#
# First under weston's headless backend, which has no input devices: the
# window is mapped, keeps its white field while it runs, and ends cleanly.
# Then under weston's X11 backend in an Xvfb of its own, whose keyboard
# (driven with xdotool) is weston's seat: balls run, and the lock-key panes
# follow Caps Lock.
. "$(dirname "$0")/session.sh" "$@"
mkdir -p "$out/shots"
. "$(dirname "$0")/wayland-session.sh"

step "headless: start-up on the wayland platform"
start_weston headless --backend=headless-backend.so
start_on_wayland headless
wait_title "Caromix - 0 Balls"

step "headless: the window is mapped, its white field in the middle of the output"
wait_white mapped

step "headless: it keeps running and drawing for two seconds"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
screenshot running
[ "$(non_white running)" -eq 0 ] || fail "the field is no longer white"
[ "$(cap_pane running)" -eq 0 ] || fail "the CAP pane shows text without a keyboard"

step "headless: SIGTERM ends it with exit code 0 and a quiet standard error"
end_by_sigterm
stop_weston

step "headless: weston's end under the program saves its profile and ends it with exit code 1"
export XDG_CONFIG_HOME=$out/config-lost
: >"$out/field.txt"
start_weston lost --backend=headless-backend.so
start_on_wayland lost "$out/field.txt"
wait_title "Caromix - 0 Balls"
kill -TERM "$weston"
wait "$weston" 2>/dev/null || true
weston=
wait_end 10
[ "$rc" -eq 1 ] || fail "exit code $rc after weston ended, expected 1"
[ "$(grep -vc '^qt\.qpa\.wayland' "$err")" -eq 1 ] && tail -n 1 "$err" | grep -q ': the connection to the display was lost$' ||
  fail "standard error after weston ended: $(cat "$err")"
grep -qF "$out/field.txt" "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Caromix.conf" ||
  fail "the recent-file list was not saved"
unset XDG_CONFIG_HOME

step "keyboard: weston's X11 backend in an Xvfb of its own"
on_weston_keyboard x11

step "keyboard: Ctrl+N four times, four balls on the field"
first_ball
weston_key ctrl+n ctrl+n ctrl+n
wait_title "Caromix - 4 Balls"
sleep 0.2
screenshot balls
[ "$(non_white balls)" -ge 4000 ] || fail "only $(non_white balls) coloured pixels in the field"

step "keyboard: the CAP pane shows while Caps Lock is on"
[ "$(cap_pane balls)" -eq 0 ] || fail "the CAP pane shows text before Caps Lock"
weston_key Caps_Lock
on=
for _ in $(seq 20); do screenshot caps-on; [ "$(cap_pane caps-on)" -gt 0 ] && { on=1; break; }; sleep 0.1; done
[ -n "$on" ] || fail "the CAP pane stays blank with Caps Lock on"
weston_key Caps_Lock
off=
for _ in $(seq 20); do screenshot caps-off; [ "$(cap_pane caps-off)" -eq 0 ] && { off=1; break; }; sleep 0.1; done
[ -n "$off" ] || fail "the CAP pane still shows with Caps Lock off"

step "keyboard: SIGTERM ends it with exit code 0 and a quiet standard error"
end_by_sigterm
echo "wayland: all steps passed"
