#!/usr/bin/env bash
# Shows what Caromix is on a machine without a display: runs it under Xvfb
# with a window manager (openbox, which maximises it), clicks a dozen balls
# into the field, selects two of them, and saves a screenshot.
#   tools/screenshot.sh CAROMIX_BINARY OUTPUT_PNG [program arguments...]
# Needs DISPLAY unset; it starts and ends a display of its own.
set -euo pipefail
if [ -z "${CAROMIX_SCREENSHOT_DISPLAY:-}" ]; then
  exec env CAROMIX_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 960x600x24 -nolisten tcp" "$0" "$@"
fi
bin=$1
out=$2
shift 2

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
}
trap cleanup EXIT
# openbox manages windows once it has named itself on the root window.
for _ in $(seq 400); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break; sleep 0.025; done
"$bin" "$@" >/dev/null 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Caromix - ' | head -n 1)
# Every click depends on the maximised window's geometry (X Y WIDTH HEIGHT).
for _ in $(seq 200); do
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" -ge 900 ] && break
  sleep 0.05
done
caption() { xdotool getwindowname "$wid"; }
wait_caption() {
  for _ in $(seq 40); do [ "$(caption)" = "$1" ] && return 0; sleep 0.025; done
  return 1
}

# Two balls selected as they start (a second click 20 ms after the first,
# 8 pixels off so that it is no double click, hits the new ball before it
# gets away), then ten more across the field. A ball takes its colour and
# velocity from a generator seeded with the clock's second, so the clicks
# are spread over a few seconds to give different balls. A click that lands
# on a moving ball toggles it instead: then remove them all and try again.
wanted="Caromix - 12 Balls; 2 Selected"
for attempt in 1 2 3 4 5; do
  for at in "250 230" "640 380"; do
    read -r x y <<<"$at"
    xdotool mousemove $((X + x)) $((Y + y)) click 1 sleep 0.02 mousemove $((X + x + 8)) $((Y + y)) click 1 sleep 0.5
  done
  for at in "120 130" "420 120" "720 140" "860 260" "150 420" "450 300" "330 470" "560 480" "800 470" "520 200"; do
    read -r x y <<<"$at"
    xdotool mousemove $((X + x)) $((Y + y)) click 1 sleep 0.4
  done
  wait_caption "$wanted" && break
  echo "Attempt $attempt gave '$(caption)'; again." >&2
  xdotool windowfocus --sync "$wid" key --clearmodifiers ctrl+r
  wait_caption "Caromix - 0 Balls" || true
done
import -window root "$out"
echo "$(caption): $out"
