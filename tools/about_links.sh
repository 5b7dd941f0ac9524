#!/usr/bin/env bash
# Opens the three links of a Caromix program's About box with the keyboard,
# under a display of its own (Xvfb with openbox), with a stand-in for the
# desktop's xdg-open, and prints the addresses that they opened, one a line.
#   tools/about_links.sh CAROMIX_BINARY
set -euo pipefail
if [ -z "${CAROMIX_LINKS_DISPLAY:-}" ]; then
  exec env -u DISPLAY -u WAYLAND_DISPLAY CAROMIX_LINKS_DISPLAY=1 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 960x600x24 -nolisten tcp" "$0" "$@"
fi
bin=$1
scratch=$(mktemp -d)
wm=
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
printf '#!/bin/sh\necho "$1" >>%s/opened\n' "$scratch" >"$scratch/xdg-open"
chmod +x "$scratch/xdg-open"
touch "$scratch/opened"

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# openbox manages windows once it has named itself on the root window.
for _ in $(seq 400); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break; sleep 0.025; done
PATH=$scratch:$PATH "$bin" >/dev/null 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Caromix - ' | head -n 1)
xdotool windowfocus --sync "$wid" key --clearmodifiers alt+h
# The Help menu is open once a window of the program that passes the window
# manager by (override-redirect) shows; then its About item.
for _ in $(seq 400); do
  for window in $(xdotool search --onlyvisible --classname '^caromix$'); do
    xwininfo -id "$window" | grep -q 'Override Redirect State: yes' && break 2
  done
  sleep 0.025
done
xdotool key a
timeout 10 xdotool search --sync --onlyvisible --name '^About Caromix$' >/dev/null
# The OK button has the focus; the links follow it in the tab order.
for _ in 1 2 3; do xdotool key Tab sleep 0.1 key space sleep 0.1; done
for _ in $(seq 100); do [ "$(wc -l <"$scratch/opened")" -ge 3 ] && break; sleep 0.05; done
cat "$scratch/opened"
