# Shared by the end-to-end scripts, each of which starts with
#   . "$(dirname "$0")/session.sh" "$@"
# and takes the program first and its output folder last:
#   SCRIPT CAROMIX_BINARY [ARGUMENT...] OUTPUT_DIR
# Sourced so, it stops the script at the first failing command, and sets
#   bin       the program, an absolute path
#   out       the output folder (logs and pictures), absolute, made empty
#   xvfb wm pid wid   set by the functions below; whatever of them is still
#                     running when the script ends is ended with it
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 CAROMIX_BINARY [ARGUMENT...] OUTPUT_DIR" >&2; exit 2; }
bin=$(realpath "$1")
out=$(realpath -m "${!#}")
rm -rf "$out"
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "--- $*"; }

xvfb= wm= pid= wid=
stop_wm() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  wm=
}
stop_display() {
  stop_wm
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  xvfb=
}
# Servers that a script starts besides these add a command that ends them
# to exit_steps; they end after the program and before the X server.
exit_steps=()
end_session() {
  local command
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  for command in "${exit_steps[@]}"; do $command; done
  stop_display
}
trap end_session EXIT

# An X server of its own, so that nothing else on the machine interferes.
# No reset when the last client goes (-noreset): meanwhile the server would
# refuse the next one, such as the window manager after the probe of
# xdpyinfo, and on a loaded machine that lasts. No key repeat (-r): a loaded
# machine may hold a key that xdotool sends longer than the repeat delay,
# and the server would press it again.
#   start_xvfb [SCREEN]: the screen as Xvfb spells it, 1280x1024x24 unless given
start_xvfb() {
  # Xvfb picks a free display number itself and writes it to fd 3 once it
  # listens, so that tests running at the same time never share one.
  rm -f "$out/display.txt"
  Xvfb -displayfd 3 -r -noreset -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$out/display.txt" >"$out/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$out/display.txt" ] && break; sleep 0.05; done
  [ -s "$out/display.txt" ] || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
  DISPLAY=:$(head -n 1 "$out/display.txt")
  export DISPLAY
  for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb on $DISPLAY has ended: $(cat "$out/xvfb.log")"
  fail "Xvfb on $DISPLAY does not answer"
}
# A window manager, so that windows start maximised and take the focus as on
# a desktop. It manages windows once it has named itself on the root window:
# _NET_SUPPORTING_WM_CHECK there names a window of its own that names itself
# the same way (the root's property outlives a window manager that has ended).
wm_running() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
  [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $check$"
}
start_wm() {
  openbox --sm-disable >"$out/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 400); do
    wm_running && return 0
    sleep 0.025
  done
  fail "openbox did not start: $(cat "$out/openbox.log")"
}
start_display() { start_xvfb; start_wm; }

# wait_window TITLE_PATTERN SECONDS: prints the first visible window whose
# title matches, once it shows; fails when none has within SECONDS.
wait_window() { timeout "$2" xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# find_window [SECONDS]: wid, the main window of the program in pid, once it
# shows (within 20 s unless given), and its geometry (X Y WIDTH HEIGHT) once
# the window manager, if any, has maximised it.
find_window() {
  wid=$(wait_window '^Caromix - ' "${1:-20}") || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ -n "$wm" ] || return 0
  for _ in $(seq 200); do
    [ "$WIDTH" -ge 1000 ] && [ "$HEIGHT" -ge 700 ] && break
    sleep 0.05
    eval "$(xdotool getwindowgeometry --shell "$wid")"
  done
}

# start_program ARG...: the program with its standard output and error in
# $out/stdout.txt and $out/stderr.txt, and its main window (find_window).
start_program() {
  "$bin" "$@" >"$out/stdout.txt" 2>"$out/stderr.txt" &
  pid=$!
  find_window
}

caption() { xdotool getwindowname "$wid" 2>/dev/null; }
# wait_caption TEXT [SECONDS]
wait_caption() {
  local tries=$(( ${2:-5} * 40 ))
  for _ in $(seq "$tries"); do [ "$(caption)" = "$1" ] && return 0; sleep 0.025; done
  fail "caption is '$(caption)', expected '$1'"
}
# wait_caption_leaves TEXT SECONDS: until the caption is no longer TEXT.
wait_caption_leaves() {
  for _ in $(seq $(($2 * 40))); do [ "$(caption)" != "$1" ] && return 0; sleep 0.025; done
  fail "caption still '$1' after $2 s"
}
key() { xdotool windowfocus --sync "$wid" key --clearmodifiers "$@"; }

# add_balls N [TOTAL]: N more balls with Ctrl+N, which makes TOTAL (N
# unless given).
add_balls() {
  xdotool windowfocus --sync "$wid"
  xdotool key --clearmodifiers --delay 2 --repeat "$1" ctrl+n
  wait_caption "Caromix - ${2:-$1} Balls" 60
}

# wait_end SECONDS: the program's exit code in rc, once it has ended;
# fails when it still runs after SECONDS.
wait_end() {
  local tries=$(( $1 * 20 ))
  for _ in $(seq "$tries"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "still running after $1 s"
  rc=0
  wait "$pid" || rc=$?
  pid=
}
# exit_with_zero KEYS...: the keys close the program, which ends within 5 s
# with exit code 0.
exit_with_zero() {
  key "$@"
  wait_end 5
  [ "$rc" -eq 0 ] || fail "exit code $rc"
}
# popups: the program's windows on the screen that pass the window manager
# by (override-redirect): its open menus and tooltips.
popups() {
  local window
  for window in $(xdotool search --onlyvisible --classname '^caromix$'); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$window"
  done
  return 0
}
# open_menu KEYS: the keys (alt+f for File) open one of the main window's
# menus; its window is in menu once it shows, the popup that was not there
# before (the window type that Qt gives a menu is not always a menu's). Qt
# takes the keys for the menu from then on, wherever the X server sends them.
open_menu() {
  local before window
  before=$(popups)
  key "$1"
  for _ in $(seq 400); do
    for window in $(popups); do
      grep -qx "$window" <<<"$before" && continue
      menu=$window
      return 0
    done
    sleep 0.025
  done
  fail "$1 opened no menu"
}
# file_exit: File > Exit, and the program ends as exit_with_zero says.
file_exit() {
  open_menu alt+f
  exit_with_zero x
}

# toolbar_button N: "X Y", the middle of the toolbar's button N (0 for New,
# 1 for Open, 2 for Save; the separator after them is not counted) on the
# screen, by the main window's geometry. The bar is no X window of its own:
# it starts at the bottom of the menu bar, where the File menu opens, in the
# client area (xwininfo's absolute origin; xdotool's counts a window
# manager's frame twice). Qt lays out the 16 x 15 images of the program's
# toolbar (res/ToolBar.cpp) as buttons of 24 x 22 pixels, one apart, the
# first 17 pixels from the left (the dock bar's gripper before it) and
# 8 below the menu bar.
toolbar_button() {
  local left top bar
  left=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ { print $NF }')
  top=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ { print $NF }')
  open_menu alt+f
  bar=$(xwininfo -id "$menu" | awk '/Absolute upper-left Y/ { print $NF }')
  key Escape
  for _ in $(seq 400); do
    xwininfo -id "$menu" 2>/dev/null | grep -q IsViewable || break
    sleep 0.025
  done
  [ "$bar" -gt "$top" ] || fail "the File menu opens at row $bar, not below the client area's top $top"
  echo $((left + 17 + $1 * 25 + 12)) $((bar + 8 + 11))
}

# coloured NAME: a screenshot in $out/NAME.png, and the number of pixels that
# are not white in the main window's field area (below its menu and toolbar,
# inside its edges), by its last geometry.
coloured() {
  import -window root "$out/$1.png"
  convert "$out/$1.png" -crop "$((WIDTH - 40))x$((HEIGHT - 160))+$((X + 20))+$((Y + 100))" +repage \
    -fill black +opaque white -negate -format "%[fx:round(mean*w*h)]" info:
}

# The version that the project's CMakeLists.txt gives.
project_version() {
  sed -n 's/^project(Caromix VERSION \([0-9.]*\).*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt"
}

now_ms() { date +%s%3N; }
