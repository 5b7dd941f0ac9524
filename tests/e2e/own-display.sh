# Sourced by the end-to-end tests: an Xvfb of the test's own, so that nothing
# else on the machine interferes, with a window manager so that windows are
# maximised and take the focus as on a desktop.
#   start_own_display OUTPUT_DIR   sets DISPLAY; stop_own_display ends both

start_own_display() {
  local n
  for n in $(seq 91 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { own_display=":$n"; break; }
  done
  Xvfb "$own_display" -screen 0 1280x1024x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  own_xvfb=$!
  export DISPLAY=$own_display
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  openbox --sm-disable >"$1/openbox.log" 2>&1 &
  own_wm=$!
  sleep 0.5
}

stop_own_display() {
  [ -n "${own_wm:-}" ] && kill "$own_wm" 2>/dev/null || true
  [ -n "${own_xvfb:-}" ] && kill "$own_xvfb" 2>/dev/null || true
}
