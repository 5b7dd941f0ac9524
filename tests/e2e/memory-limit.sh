#!/usr/bin/env bash
# Balls past a limit on the address space: the program refuses the balls
# that do not fit, as it refuses a ball whose thread cannot be created, and
# goes on painting, taking commands and saving; it exits with 0.
#   memory-limit.sh CAROMIX_BINARY OUTPUT_DIR
. "$(dirname "$0")/session.sh" "$@"
export XDG_CONFIG_HOME=$out/config  # the profile, not the user's
asked=600

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended: $(wait "$pid"; echo "exit code $?")"; }
balls() { caption | sed -n 's/^Caromix - \([0-9]*\) Balls$/\1/p'; }
# settle: F1 comes after every key sent before it, so once the help dialog
# shows, the program has handled them all; the dialog goes again.
settle() {
  key F1
  local dlg
  dlg=$(wait_window '^Help Dialog$' 30) || { alive; fail "no help dialog"; }
  xdotool windowfocus --sync "$dlg" key Escape
  for _ in $(seq 400); do xdotool search --onlyvisible --name '^Help Dialog$' >/dev/null || return 0; sleep 0.025; done
  fail "the help dialog stays"
}

# What the limit leaves beyond what the program holds: the 64 MiB that a new
# thread leaves free, and room for a few dozen balls, far from $asked.
# A ball takes about 0.25 MiB here.
room_mib=$((64 + 32))
if ldd "$bin" | grep -q libasan; then
  # AddressSanitizer takes about 1 MiB for each thread, and keeps what is
  # freed in a quarantine that grows up to 256 MiB, beside any limit: a
  # small quarantine, room for it, and for the larger balls.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-} quarantine_size_mb=16"
  room_mib=$((64 + 16 + 64))
fi

start_display
start_program
wait_caption "Caromix - 0 Balls"
# The limit is set on the running program, a little above what it holds
# (under AddressSanitizer, most of that is the shadow memory reserved at the
# start). Before one malloc arena served every thread and a thread left room
# beside it, the program ended under this limit within a few dozen balls.
limit=$(($(awk '/^VmSize/ {print $2}' "/proc/$pid/status") * 1024 + room_mib * 1024 * 1024))
prlimit --pid "$pid" --as="$limit:"

step "Ctrl+N $asked times: some balls start, the rest are refused"
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers --delay 2 --repeat "$asked" ctrl+n
settle
alive
n=$(balls)
echo "under the limit: $n of $asked balls, VmSize $(awk '/^VmSize/ {print $2, $3}' "/proc/$pid/status")"
[ -n "$n" ] || fail "caption '$(caption)'"
[ "$n" -ge 5 ] && [ "$n" -lt "$asked" ] || fail "$n balls of $asked asked under the limit"

step "at the limit another Ctrl+N is refused too; the field still paints its balls"
key ctrl+n ctrl+n
settle
alive
[ "$(balls)" = "$n" ] || fail "caption '$(caption)', expected $n balls"
px=$(coloured field)
[ "$px" -ge 4000 ] || fail "only $px coloured pixels in the field"

step "File > Exit ends the program with exit code 0"
key alt+f
sleep 0.3
key x
# Exit ends the balls out of sight, 25 ms each.
wait_end $((n * 50 / 1000 + 30))
[ "$rc" -eq 0 ] || fail "exit code $rc: $(tail -n 3 "$out/stderr.txt")"
echo "memory-limit: all steps passed"
