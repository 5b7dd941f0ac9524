#!/usr/bin/env bash
# A thousand balls: Reset pauses 25 ms for each ball that it removes, so
# they take 25 s. Meanwhile the window keeps repainting (the balls go one by
# one) and input waits until the Reset is over; File > Exit takes the window
# off the screen at once and finishes its Reset out of sight (of fewer
# balls: the window's going is what counts there, not the pauses).
#   many-balls.sh CAROMIX_BINARY FRAME_GAPS_BINARY OUTPUT_DIR
. "$(dirname "$0")/session.sh" "$@"
frame_gaps=$(realpath "$2")
export XDG_CONFIG_HOME=$out/config
balls=1000
# Exit finishes a Reset of these out of sight: ten times as long as the
# window may stay on the screen.
exit_balls=200
# The longest that the picture may stand still during the Reset, and that
# the window may stay on the screen after Exit, in ms.
max_still=100
max_unmap=500

start_display
start_program
wait_caption "Caromix - 0 Balls"
add_balls "$balls"

step "during Reset the picture changes at least every $max_still ms; input waits"
key ctrl+r
read -r _ changes _ still < <("$frame_gaps" "$wid" 2)
key ctrl+n  # must not run inside the Reset, where the Reset would take its ball as well
read -r _ changes2 _ still2 < <("$frame_gaps" "$wid" 1)
echo "Reset of $balls balls: $((changes + changes2)) changes in 3 s, longest still ${still} ms and ${still2} ms"
[ "$still" -le "$max_still" ] && [ "$still2" -le "$max_still" ] || fail "the picture stood still too long"
[ "$(caption)" = "Caromix - $balls Balls" ] || fail "the caption changed during the Reset: '$(caption)'"
# The Reset is over when the caption shows another count (its pauses alone
# take balls x 25 ms; under the sanitizers on a loaded machine each also
# waits for a frame about as long); the Ctrl+N held back meanwhile acts then.
wait_caption_leaves "Caromix - $balls Balls" $((balls * 50 / 1000 + 60))
echo "after the Reset: '$(caption)'"
wait_caption "Caromix - 1 Balls"

step "File > Exit takes the window off the screen within $max_unmap ms"
add_balls $((exit_balls - 1)) "$exit_balls"
open_menu alt+f
start=$(now_ms)
xdotool key x
while xwininfo -id "$wid" 2>/dev/null | grep -q 'IsViewable'; do
  [ $(($(now_ms) - start)) -le 5000 ] || break
  sleep 0.01
done
unmapped=$(($(now_ms) - start))
echo "Exit with $exit_balls balls: window off the screen after $unmapped ms"
[ "$unmapped" -le "$max_unmap" ] || fail "the window stayed on the screen for $unmapped ms"
wait_end $((exit_balls * 50 / 1000 + 60))
[ "$rc" -eq 0 ] || fail "exit code $rc"
echo "many-balls: all steps passed"
