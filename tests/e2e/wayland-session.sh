# Shared by the end-to-end scripts on native Wayland: source it after
# session.sh, with out set. A weston of our own (start_weston), the program
# on Qt's wayland platform under it (start_on_wayland), its titles as
# weston's protocol log records them, and weston's screenshots.
#   weston log err   set by the functions below

# A runtime folder and sockets of our own, so that no other compositor on
# the machine is reached and none of ours is left behind.
runtime=$(mktemp -d /tmp/caromix-wayland.XXXXXX)
export XDG_RUNTIME_DIR=$runtime
weston=
end_wayland() {
  if [ -n "$weston" ]; then
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
exit_steps+=(end_wayland)

# start_weston NAME BACKEND_OPTION...: a weston on socket caromix-NAME whose
# log records every request (the "proto" scope), among them the window's
# titles. --debug offers weston's screenshooter to clients; no idle timeout,
# since a faded screen would hide the window. Its only setting is no key
# repeat, which the program would do itself for a key that a loaded
# machine holds down too long.
start_weston() {
  local name=$1
  shift
  log=$out/weston-$name.log
  export WAYLAND_DISPLAY=caromix-$name-$$
  printf '[keyboard]\nrepeat-rate=0\n' >"$out/weston.ini"
  weston "$@" --use-pixman --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" --config="$out/weston.ini" \
    --idle-time=0 --debug --log="$log" --logger-scopes=log,proto >"$out/weston-$name.out" 2>&1 &
  weston=$!
  for _ in $(seq 200); do [ -S "$runtime/$WAYLAND_DISPLAY" ] && break; sleep 0.025; done
  [ -S "$runtime/$WAYLAND_DISPLAY" ] || fail "weston ($name) made no socket"
}
stop_weston() {
  kill "$weston"
  wait "$weston" 2>/dev/null || true
  weston=
}

# start_on_wayland NAME [ARG...]: the program on the wayland platform, its
# standard error in caromix-NAME.err.
start_on_wayland() {
  local name=$1
  shift
  err=$out/caromix-$name.err
  # Full stacks under AddressSanitizer, so that the leak suppressions can
  # name the libraries that keep what they set up until the process ends,
  # and no list of the suppressions used on the standard error.
  env -u DISPLAY QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:-} fast_unwind_on_malloc=0" \
    LSAN_OPTIONS="${LSAN_OPTIONS:-} print_suppressions=0" "$bin" "$@" >"$out/caromix-$name.out" 2>"$err" &
  pid=$!
}
# wait_title TEXT: until the program has given its window that title.
wait_title() {
  for _ in $(seq 400); do grep -qF "set_title(\"$1\")" "$log" && return 0; sleep 0.025; done
  fail "no window titled '$1'"
}

# screenshot NAME: weston's picture of its whole output, as NAME.png.
screenshot() {
  local before made
  before=$(ls "$out/shots")
  (cd "$out/shots" && weston-screenshooter) || fail "weston-screenshooter failed"
  made=$(comm -13 <(echo "$before") <(ls "$out/shots") | head -n 1)
  [ -n "$made" ] || fail "weston-screenshooter saved nothing"
  mv "$out/shots/$made" "$out/$1.png"
}
# non_white NAME: the pixels that are not white in the field of the maximised
# window, below its bars and clear of the pointer at the left.
non_white() {
  convert "$out/$1.png" -crop 980x600+30+125 +repage \
    -fill black +opaque white -negate -format "%[fx:round(mean*w*h)]" info:
}
# wait_white NAME: until the middle of the output is the white field.
wait_white() {
  for _ in $(seq 40); do
    screenshot "$1"
    [ "$(non_white "$1")" -eq 0 ] && return 0
    sleep 0.1
  done
  fail "$(non_white "$1") pixels that are not white where the field should be"
}
# cap_pane NAME: the dark pixels of the CAP pane, the second of the four at
# the right end of the status bar: its text, when it shows any.
cap_pane() {
  convert "$out/$1.png" -crop 150x24+860+742 +repage -colorspace Gray -threshold 50% -negate \
    -format "%[fx:round(mean*w*h)]" info:
}

# end_by_sigterm: SIGTERM ends the program through the normal close path with
# exit code 0, and it said nothing on standard error but Qt's wayland
# plugin's lines.
end_by_sigterm() {
  kill -TERM "$pid"
  wait_end 5
  [ "$rc" -eq 0 ] || fail "exit code $rc after SIGTERM"
  if grep -v '^qt\.qpa\.wayland' "$err" >"$out/foreign.err"; then
    cat "$out/foreign.err" >&2
    fail "standard error has lines of its own"
  fi
}


# on_weston_keyboard NAME: weston's X11 backend in an Xvfb of its own, whose
# keyboard (driven with xdotool) is weston's seat, and the program under it
# with its white field shown; output is weston's window on the X display.
on_weston_keyboard() {
  start_xvfb
  start_weston "$1" --backend=x11-backend.so
  # The keys go to weston's window, and weston gives them to the program's.
  # Its window has the X focus before the program's maps: a focus that
  # moves from the pointer to that window later makes weston take the
  # keyboard from the program's window for good.
  output=$(xwininfo -root -children | awk '/"Weston Compositor/ { print $1; exit }')
  [ -n "$output" ] || fail "no window of weston on the X display"
  xdotool windowfocus --sync "$output"
  # Weston's pointer starts in the middle of its output; a motion in its
  # window takes it down to the status bar's message pane, off the checked
  # pixels.
  xdotool mousemove 20 700 sleep 0.2 mousemove 10 690
  start_on_wayland "$1"
  wait_title "Caromix - 0 Balls"
  wait_white "$1-mapped"
}
# weston_key KEY...: plain keys, without the --clearmodifiers of key: the
# state of Caps Lock, which that would meddle with, is what wayland.sh checks.
weston_key() { xdotool windowfocus --sync "$output" key "$@"; }

# first_ball: a key can come before weston has given the program's window
# the keyboard: Ctrl+N until the first ball shows.
first_ball() {
  for _ in $(seq 20); do
    weston_key ctrl+n
    for _ in $(seq 40); do grep -qF 'set_title("Caromix - 1 Balls")' "$log" && return 0; sleep 0.025; done
  done
  fail "Ctrl+N started no ball"
}
