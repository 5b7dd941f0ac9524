#!/usr/bin/env bash
# End-to-end test of the window's pixels under a hostile desktop, with the
# real program under its own Xvfb: a tiny scale factor (a logical screen of
# 128000 x 102400 pixels), a window larger than the memory left to the
# process, and a huge window that shrinks again.
#   surface.sh CAROMIX_BINARY OUTPUT_DIR
set -euo pipefail
bin=$(realpath "$1")
out=$2
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "--- $*"; }

# A display of our own: Xvfb takes the first free number itself, so that
# tests starting at the same moment never share one.
rm -f "$out/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
pid=
wm=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 200); do [ -s "$out/display" ] && break; sleep 0.025; done
[ -s "$out/display" ] || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
export DISPLAY=":$(head -n 1 "$out/display")"
export XDG_CONFIG_HOME=$out/config  # the profile, not the user's
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

caption() { xdotool getwindowname "$wid"; }
wait_caption() {
  for _ in $(seq 200); do [ "$(caption)" = "$1" ] && return 0; sleep 0.025; done
  fail "caption is '$(caption)', expected '$1'"
}
key() { xdotool windowfocus --sync "$wid" key --clearmodifiers "$@"; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended: $(wait "$pid"; echo "exit code $?")"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
# start [ENV=VALUE...]: the program, and its window once it shows.
start() {
  env "$@" "$bin" >>"$out/caromix.log" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Caromix - ' | head -n 1) || fail "no window"
  wait_caption "Caromix - 0 Balls"
}
# exit_with_zero KEYS...: the keys close the program, which ends with 0.
exit_with_zero() {
  key "$@"
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.025; done
  kill -0 "$pid" 2>/dev/null && fail "still running after $*"
  local rc=0
  wait "$pid" || rc=$?
  pid=
  [ "$rc" -eq 0 ] || fail "exit code $rc"
}
resize() {
  xdotool windowsize "$wid" "$1" "$2"
  for _ in $(seq 200); do
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] && break
    sleep 0.025
  done
  [ "$WIDTH" -eq "$1" ] || fail "the window is ${WIDTH}x${HEIGHT}, not $1x$2"
  sleep 1  # a few frames at that size
  alive
}
# Pixels of the window's field area (below its menu and toolbar, inside its
# edges) that are not white.
coloured() {
  import -window root "$out/$1.png"
  convert "$out/$1.png" -crop "$((WIDTH - 40))x$((HEIGHT - 160))+$((X + 20))+$((Y + 100))" +repage \
    -fill black +opaque white -negate -format "%[fx:round(mean*w*h)]" info:
}

step "a tiny scale factor: the program starts, takes commands and exits with 0"
# The window manager maximises the window to the whole logical screen.
openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm=$!
sleep 0.5
start QT_SCALE_FACTOR=0.01
key ctrl+n
wait_caption "Caromix - 1 Balls"
sleep 1
alive
exit_with_zero alt+F4
kill "$wm"
wm=

# No window manager from here on: the window takes any size it is given.
start
resize 1000 800
base=$(rss_kib)
if ldd "$bin" | grep -q libasan; then
  step "skipped: a window larger than the memory left (AddressSanitizer's allocator ends the process)"
  key ctrl+n
  wait_caption "Caromix - 1 Balls"
else
  step "a window larger than the memory left: the program keeps running and takes commands"
  # Room for small allocations, not for the 309 MiB of a 9000 x 9000 surface.
  limit=$(($(awk '/^VmSize/ {print $2}' "/proc/$pid/status") * 1024 + 200 * 1024 * 1024))
  prlimit --pid "$pid" --as="$limit:"
  resize 9000 9000
  key ctrl+n
  wait_caption "Caromix - 1 Balls"
  resize 1000 800
  # Qt's file dialog, still under the limit, opens and closes. Open is a
  # toolbar button: the leftmost olive pixel below the menu bar is its
  # folder (Save's disk, right of it, has the same olive).
  import -window root "$out/toolbar.png"
  read -r ox oy < <(convert "$out/toolbar.png" -crop 160x40+"$X"+"$((Y + 20))" +repage txt:- |
    awk -F'[,: ]+' '/#808000/ { if (!found || $1 < x) { x = $1; y = $2; found = 1 } } END { if (found) print x, y }')
  [ -n "${ox:-}" ] || fail "no Open button found below the menu bar"
  xdotool mousemove $((X + ox + 3)) $((Y + 20 + oy)) click 1
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Open$' | head -n 1) || fail "no Open dialog"
  xdotool windowfocus --sync "$dialog" key Escape
  for _ in $(seq 200); do xdotool search --onlyvisible --name '^Open$' >/dev/null || break; sleep 0.025; done
  alive
  prlimit --pid "$pid" --as=unlimited:
fi

step "at a size that fits, the field shows its balls"
key ctrl+n ctrl+n ctrl+n
wait_caption "Caromix - 4 Balls"
sleep 0.2
n=$(coloured fits)
# Four discs of 50 pixels, some of them possibly overlapping or at an edge.
[ "$n" -ge 4000 ] || fail "only $n coloured pixels in the field"

step "a huge window takes the memory, and gives it back when it shrinks"
# wait_rss CONDITION: up to 20 s for the resident size to meet it, as the
# program gets round to the frames of the new size.
wait_rss() {
  for _ in $(seq 400); do
    rss=$(rss_kib)
    eval "$1" && return 0
    sleep 0.05
  done
  return 1
}
resize 20000 20000
wait_rss '[ "$rss" -ge $((base + 400 * 1024)) ]' || fail "${rss} KiB resident at 20000x20000, barely more than ${base} KiB"
huge=$rss
resize 1000 800
wait_rss '[ "$rss" -le $((base + 64 * 1024)) ]' || fail "${rss} KiB resident back at 1000x800, was ${base} KiB"
echo "resident: ${base} KiB at 1000x800, ${huge} KiB at 20000x20000, ${rss} KiB back at 1000x800"
n=$(coloured shrunk)
[ "$n" -ge 4000 ] || fail "only $n coloured pixels in the field after the huge window"

step "File > Exit ends the program with exit code 0"
key alt+f
sleep 0.3
exit_with_zero x
echo "surface e2e: all steps passed"
