#!/usr/bin/env bash
# The real program as a user feels it: under an Xvfb of its own (1920x1080
# unless --size says otherwise) with a window manager (so the frame is
# maximised), N balls added with Ctrl+N, then the CPU that the program, its
# GUI thread and the X server take over a stretch of seconds, in per cent of
# one core.
#   bench/real_program.sh [--size WxH] CAROMIX_BINARY [SECONDS [BALLS...]]
# Prints one row per ball count; the machine's other load counts too, so
# compare builds within one run of this script (or two close together).
# us/tick is the CPU time of every thread but the GUI thread (the ball
# threads, and the drawing's helpers when frames are large) per ball tick,
# at the 40 ticks a second of the 25 ms period.
set -euo pipefail
size=1920x1080
if [ "${1:-}" = --size ]; then
  size=$2
  shift 2
fi
[[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "$0: --size takes WIDTHxHEIGHT, not $size" >&2; exit 2; }
bin=$(realpath "$1")
seconds=${2:-10}
shift $(($# >= 2 ? 2 : $#))
balls=("$@")
[ ${#balls[@]} -gt 0 ] || balls=(0 10 100 1000)

for n in $(seq 91 199); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
out=$(mktemp -d)
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
pid=
wm=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm=$!
sleep 0.5

# utime + stime, in clock ticks, of /proc/$1/stat or /proc/$1/task/$2/stat.
ticks() {
  local stat
  stat=$(cat "/proc/$1${2:+/task/$2}/stat")
  stat=${stat##*) }  # the name in parentheses may hold spaces
  set -- $stat
  echo $((${12} + ${13}))
}
hz=$(getconf CLK_TCK)
percent() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'; }
per_tick() {
  awk -v t="$1" -v n="$2" -v hz="$hz" -v s="$seconds" 'BEGIN { if (n > 0) printf "%.1f", 1e6 * t / hz / (n * 40 * s); else printf "-" }'
}

printf '%6s %10s %10s %10s %8s %s\n' balls "process%" "gui%" "xserver%" "us/tick" client
for count in "${balls[@]}"; do
  HOME=$out "$bin" >"$out/caromix.log" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Caromix - ' | head -n 1)
  sleep 1.5  # maximised and settled
  if [ "$count" -gt 0 ]; then
    xdotool windowfocus --sync "$wid" key --clearmodifiers --delay 1 --repeat "$count" ctrl+n
    for _ in $(seq 400); do
      case "$(xdotool getwindowname "$wid")" in "Caromix - $count Balls") break ;; esac
      sleep 0.05
    done
  fi
  sleep 2
  p0=$(ticks "$pid"); g0=$(ticks "$pid" "$pid"); x0=$(ticks "$xvfb")
  sleep "$seconds"
  p1=$(ticks "$pid"); g1=$(ticks "$pid" "$pid"); x1=$(ticks "$xvfb")
  client=$(xwininfo -id "$wid" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  printf '%6d %10s %10s %10s %8s %s (%s)\n' "$count" "$(percent $((p1 - p0)))" "$(percent $((g1 - g0)))" \
    "$(percent $((x1 - x0)))" "$(per_tick $((p1 - p0 - g1 + g0)) "$count")" "$client" "$(xdotool getwindowname "$wid")"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
