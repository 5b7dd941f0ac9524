#!/usr/bin/env bash
# The display goes away under the running program, with balls on the field
# and a file in the recent-file list: by the X server's end, and by a
# window manager's "force quit" (xkill closes the program's connection).
# The program must end by itself within a few seconds, with a non-zero exit
# code rather than a signal, one line on the standard error, and the
# recent-file list saved.
#   lost-display.sh CAROMIX_BINARY OUTPUT_DIR
. "$(dirname "$0")/session.sh" "$@"
root=$out

# The ways of losing the display: the name of each, and what does it.
lose_server() { kill -9 "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=; }
lose_connection() { xkill -id "$wid" >/dev/null; }

for way in server connection; do
  out=$root/$way
  mkdir -p "$out"
  export XDG_CONFIG_HOME=$out/config
  rm -rf "$XDG_CONFIG_HOME"
  step "lost $way"
  : >"$out/field.txt"
  start_display
  start_program "$out/field.txt"
  wait_caption "Caromix - 0 Balls"
  add_balls 50
  sleep 0.3
  "lose_$way"
  wait_end 10
  echo "exit code $rc"
  [ "$rc" -ne 0 ] && [ "$rc" -lt 128 ] || fail "exit code $rc: not a plain failure"
  ! grep -E 'Sanitizer|runtime error' "$out/stderr.txt" || fail "a sanitizer reported"
  tail -n 1 "$out/stderr.txt" | grep -q ': the connection to the display was lost$' ||
    fail "the last line on stderr is '$(tail -n 1 "$out/stderr.txt")'"
  grep -qF "$out/field.txt" "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Caromix.conf" ||
    fail "the recent-file list was not saved"
  stop_display
done
echo "lost-display: all steps passed"
