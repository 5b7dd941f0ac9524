#!/usr/bin/env bash
# End-to-end test of the window's pixels under a hostile desktop, with the
# real program under its own Xvfb: a tiny scale factor (a logical screen of
# 128000 x 102400 pixels), a window larger than the memory left to the
# process, and a huge window that shrinks again.
#   surface.sh CAROMIX_BINARY OUTPUT_DIR
. "$(dirname "$0")/session.sh" "$@"

start_xvfb
export XDG_CONFIG_HOME=$out/config  # the profile, not the user's

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended: $(wait "$pid"; echo "exit code $?")"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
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

step "a tiny scale factor: the program starts, takes commands and exits with 0"
# The window manager maximises the window to the whole logical screen.
start_wm
QT_SCALE_FACTOR=0.01 start_program
wait_caption "Caromix - 0 Balls"
key ctrl+n
wait_caption "Caromix - 1 Balls"
sleep 1
alive
exit_with_zero alt+F4
stop_wm

# No window manager from here on: the window takes any size it is given.
start_program
wait_caption "Caromix - 0 Balls"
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
  # Qt's file dialog, still under the limit, opens and closes, from the
  # toolbar's Open button.
  open=$(toolbar_button 1)
  # shellcheck disable=SC2086 # "X Y"
  xdotool mousemove $open click 1
  dialog=$(wait_window '^Open$' 10) || fail "no Open dialog"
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
file_exit
echo "surface e2e: all steps passed"
