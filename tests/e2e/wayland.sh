#!/usr/bin/env bash
# Smoke test on native Wayland: the real program on Qt's wayland platform
# under a headless weston of its own, checked by the title it gives its
# window, by weston's screenshots and by how it ends on SIGTERM.
#   wayland.sh CAROMIX_BINARY OUTPUT_DIR
#
# Weston's headless backend has no input devices, so nothing can click or
# press keys there: the field stays empty, and the test checks that the
# window is mapped, keeps being drawn while it runs, and ends cleanly.
set -euo pipefail
bin=$(realpath "$1")
out=$(realpath -m "$2")
rm -rf "$out"
mkdir -p "$out/shots"

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "--- $*"; }

# A runtime folder and socket of our own, so that no other compositor on the
# machine is reached and none of ours is left behind.
runtime=$(mktemp -d /tmp/caromix-wayland.XXXXXX)
export XDG_RUNTIME_DIR=$runtime
socket=caromix-$$
pid=
weston=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$weston" ] && kill "$weston" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# --debug offers weston's screenshooter to clients; the "proto" log scope
# records every request, among them the window's title. No idle timeout: a
# faded screen would hide the window.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$socket" --no-config --idle-time=0 --debug \
  --log="$out/weston.log" --logger-scopes=log,proto >"$out/weston.out" 2>&1 &
weston=$!
for _ in $(seq 200); do [ -S "$runtime/$socket" ] && break; sleep 0.025; done
[ -S "$runtime/$socket" ] || fail "weston made no socket"
export WAYLAND_DISPLAY=$socket

# screenshot NAME: weston's picture of its whole output, as NAME.png.
screenshot() {
  local before
  before=$(ls "$out/shots")
  (cd "$out/shots" && weston-screenshooter) || fail "weston-screenshooter failed"
  local made
  made=$(comm -13 <(echo "$before") <(ls "$out/shots") | head -n 1)
  [ -n "$made" ] || fail "weston-screenshooter saved nothing"
  mv "$out/shots/$made" "$out/$1.png"
}
# non_white NAME: the pixels that are not white in the middle of the output,
# where the maximised window's field lies below its bars.
non_white() {
  convert "$out/$1.png" -crop 800x500+112+150 +repage \
    -fill black +opaque white -negate -format "%[fx:round(mean*w*h)]" info:
}

step "start-up on the wayland platform"
env -u DISPLAY QT_QPA_PLATFORM=wayland "$bin" >"$out/caromix.out" 2>"$out/caromix.err" &
pid=$!
for _ in $(seq 400); do grep -q 'set_title("Caromix - 0 Balls")' "$out/weston.log" && break; sleep 0.025; done
grep -q 'set_title("Caromix - 0 Balls")' "$out/weston.log" || fail "no window titled 'Caromix - 0 Balls'"

step "the window is mapped: its white field fills the middle of the output"
mapped=
for _ in $(seq 40); do
  screenshot mapped
  [ "$(non_white mapped)" -eq 0 ] && { mapped=1; break; }
  sleep 0.1
done
[ -n "$mapped" ] || fail "$(non_white mapped) pixels that are not white where the field should be"

step "it keeps running and drawing for two seconds"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
screenshot running
[ "$(non_white running)" -eq 0 ] || fail "the field is no longer white"

step "SIGTERM ends it through the normal close path with exit code 0"
kill -TERM "$pid"
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.025; done
kill -0 "$pid" 2>/dev/null && fail "still running 5 s after SIGTERM"
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit code $rc after SIGTERM"

step "nothing on standard error but what Qt's wayland plugin says"
if grep -v '^qt\.qpa\.wayland' "$out/caromix.err" >"$out/foreign.err"; then
  cat "$out/foreign.err" >&2
  fail "standard error has lines of its own"
fi
echo "wayland: all steps passed"
