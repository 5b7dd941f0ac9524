#!/usr/bin/env bash
# End-to-end test of what a careless start hands the program: no display,
# a scale factor or a screen that cannot show it, closed standard streams, too
# low a limit on open files, arguments that Qt would take for its own, a file
# name that is not UTF-8, a named pipe. Every run has a deadline, since what
# this guards against are hangs.
#   arguments-and-files.sh CAROMIX_BINARY OUTPUT_DIR
. "$(dirname "$0")/session.sh" "$@"
deadline=20

# run NAME EXPECTED_EXIT_CODE COMMAND...: NAME.out and NAME.err hold what it wrote.
run() {
  local name=$1 want=$2 rc=0
  shift 2
  timeout "$deadline" "$@" >"$out/$name.out" 2>"$out/$name.err" || rc=$?
  [ "$rc" -ne 124 ] || fail "$name: still running after $deadline s"
  [ "$rc" -eq "$want" ] || fail "$name: exit code $rc, expected $want; it wrote: $(cat "$out/$name.err")"
}
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
version=$(project_version)

step "without a display, --help, --version and bad arguments are answered"
run help 0 "${no_display[@]}" "$bin" --help
grep -q -- '--version' "$out/help.out" || fail "--help does not list --version"
grep -qE '^ +-- +' "$out/help.out" || fail "--help does not name --, the end of the options"
run version 0 "${no_display[@]}" "$bin" --version
[ "$(cat "$out/version.out")" = "Caromix $version" ] || fail "--version printed '$(cat "$out/version.out")'"
for bad in --bogus -reverse -style; do
  run "bad$bad" 2 "${no_display[@]}" "$bin" "$bad"
  grep -q -- "'$bad'" "$out/bad$bad.err" || fail "the error does not name $bad"
done
run two-files 2 "${no_display[@]}" "$bin" -- -style plain.txt

step "without a display to open, one line says which is missing, and the exit code is 1"
# A runtime directory of its own, which the Wayland client library wants.
export XDG_RUNTIME_DIR=$out/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# name | environment | arguments | the line on stderr
# The displays that cannot be reached are numbered far above those of the
# test servers beside this test (from 0 up) and of xvfb-run (from 99 up).
while IFS='|' read -r name environment arguments line; do
  # shellcheck disable=SC2086 # both are lists of words
  run "$name" 1 "${no_display[@]}" $environment "$bin" $arguments
  [ "$(cat "$out/$name.err")" = "caromix: $line" ] || fail "$name: stderr held '$(cat "$out/$name.err")'"
done <<'CASES'
none|||no display: neither DISPLAY nor WAYLAND_DISPLAY is set
x11-unreachable|DISPLAY=:4719||cannot open X display :4719
x11-option||--display :4718|cannot open X display :4718
wayland-unreachable|WAYLAND_DISPLAY=nonexistent QT_QPA_PLATFORM=wayland||cannot open Wayland display nonexistent
wayland-option|WAYLAND_DISPLAY=nonexistent|--platform wayland|cannot open Wayland display nonexistent
wayland-then-x11|WAYLAND_DISPLAY=nonexistent||cannot open Wayland display nonexistent; DISPLAY is not set
CASES

start_display

step "a scale factor that no screen can show is refused at once, with one line and exit code 1"
for factor in 0 -1 nan inf 1e308 1e-7 1000 0.005 33 abc; do
  run "scale-$factor" 1 env QT_SCALE_FACTOR="$factor" "$bin"
  [ "$(cat "$out/scale-$factor.err")" = "caromix: QT_SCALE_FACTOR=$factor cannot be shown: it must be a number from 0.01 to 32" ] ||
    fail "QT_SCALE_FACTOR=$factor: stderr held '$(cat "$out/scale-$factor.err")'"
done

step "closed standard streams: the answer never goes into the display's socket"
for answer in --help --version; do
  run "closed-stdout$answer" 1 bash -c 'exec "$0" "$1" >&-' "$bin" "$answer"
  grep -q 'write error: Bad file descriptor' "$out/closed-stdout$answer.err" ||
    fail "$answer into a closed stdout is not reported"
done
run closed-stderr 2 bash -c 'exec "$0" --bogus 2>&-' "$bin"
run closed-stderr-empty-name 2 bash -c 'exec "$0" "" 2>&-' "$bin"
run full-stdout 1 bash -c 'exec "$0" --version >/dev/full' "$bin"
grep -q 'write error' "$out/full-stdout.err" || fail "a failed write of --version is not reported"

step "too low a limit on open files is refused with one line and exit code 1"
# Qt's event loop would end the program with a core dump for want of one.
run few-files 1 bash -c 'ulimit -n 12 && exec "$0"' "$bin"
[ "$(cat "$out/few-files.err")" = "caromix: only 12 files may be open (ulimit -n); at least 64 are needed" ] ||
  fail "ulimit -n 12: stderr held '$(cat "$out/few-files.err")'"

files="$out/files"
mkdir -p "$files"
cd "$files"
touch ./-reverse
printf x >$'caf\xe9.txt'
mkfifo pipe

# opens NAME COMMAND...: the program started by the command shows its main
# window, ends with 0 by File > Exit, and its recent-file list then names
# what it opened (in the profile's own spelling, a fixed string).
opens() {
  local name=$1
  shift
  XDG_CONFIG_HOME="$out/config-$name" "$@" >"$out/$name.log" 2>&1 &
  pid=$!
  find_window "$deadline"
  file_exit
}
profile() { cat "$out/config-$1/Local AppWizard-Generated Applications/Caromix.conf" 2>/dev/null || true; }

step "after --, '-reverse' is a file name, not Qt's option"
opens reverse "$bin" -- -reverse
profile reverse | grep -qF "$files/-reverse" || fail "-reverse was not opened: $(profile reverse)"

step "a file name that is not UTF-8 opens"
opens latin1 "$bin" $'caf\xe9.txt'
profile latin1 | grep -qF 'caf\xe9.txt' || fail "caf\\xe9.txt was not opened: $(profile latin1)"

step "--display names the display, as the help says"
opens display env -u DISPLAY "$bin" --display "$DISPLAY"
opens display-joined env -u DISPLAY "$bin" --display="$DISPLAY"

step "a low soft limit on open files under a higher hard one is raised, and the window shows"
opens few-files-soft bash -c 'ulimit -S -n 12 && exec "$0"' "$bin"

step "the sound ends of the scale factor's range show the window"
opens scale-hundredth env QT_SCALE_FACTOR=0.01 "$bin"
opens scale-32 env QT_SCALE_FACTOR=32 "$bin"

step "a named pipe is refused with a message, and nothing waits on it"
XDG_CONFIG_HOME="$out/config-pipe" "$bin" pipe >"$out/pipe.log" 2>&1 &
pid=$!
box=$(wait_window '^Caromix$' "$deadline") || fail "no message about the pipe"
xdotool windowfocus --sync "$box" key Return
wait_end 5
[ "$rc" -eq 1 ] || fail "exit code $rc after the pipe was refused, expected 1"
step "a display of 8 bits a pixel, where Qt paints nothing, is refused with one line"
stop_display
start_xvfb 1600x1000x8
run depth-8 1 "$bin"
[ "$(cat "$out/depth-8.err")" = "caromix: the display has 8 bits a pixel; at least 15 are needed" ] ||
  fail "on 8 bits a pixel, stderr held '$(cat "$out/depth-8.err")'"
echo "arguments-and-files: all steps passed"
