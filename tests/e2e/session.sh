# Shared by the end-to-end scripts that start the program under a display of
# their own: source it, then start_display and start_program.
#   out       the directory for logs and pictures (set before sourcing)
#   xvfb pid wm wid   set by the functions below

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "--- $*"; }

xvfb= pid= wm= wid=
cleanup_session() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup_session EXIT

# A display of its own with a window manager, so that nothing else on the
# machine interferes and the window starts maximised as on a desktop.
start_display() {
  # Xvfb picks a free display number itself and writes it to fd 3 once it
  # listens, so that tests running at the same time never share one.
  rm -f "$out/display.txt"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display.txt" >"$out/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$out/display.txt" ] && break; sleep 0.05; done
  [ -s "$out/display.txt" ] || fail "Xvfb did not start"
  DISPLAY=:$(head -n 1 "$out/display.txt")
  export DISPLAY
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  openbox --sm-disable >"$out/openbox.log" 2>&1 &
  wm=$!
  sleep 0.5
}

# start_program ARG...: the program with its standard error in $out/stderr.txt,
# and its main window once the window manager has maximised it.
start_program() {
  "$bin" "$@" >"$out/stdout.txt" 2>"$out/stderr.txt" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Caromix - ' | head -n 1) || fail "no window"
  for _ in $(seq 200); do
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" -ge 1000 ] && break
    sleep 0.05
  done
}

caption() { xdotool getwindowname "$wid" 2>/dev/null; }
# wait_caption TEXT [SECONDS]
wait_caption() {
  local tries=$(( ${2:-5} * 40 ))
  for _ in $(seq "$tries"); do [ "$(caption)" = "$1" ] && return 0; sleep 0.025; done
  fail "caption is '$(caption)', expected '$1'"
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

now_ms() { date +%s%3N; }
