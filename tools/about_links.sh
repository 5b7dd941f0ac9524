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
sleep 0.5
PATH=$scratch:$PATH "$bin" >/dev/null 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Caromix - ' | head -n 1)
xdotool windowfocus --sync "$wid" key --clearmodifiers alt+h sleep 0.3 key a
timeout 10 xdotool search --sync --onlyvisible --name '^About Caromix$' >/dev/null
# The OK button has the focus; the links follow it in the tab order.
for _ in 1 2 3; do xdotool key Tab sleep 0.1 key space sleep 0.1; done
for _ in $(seq 100); do [ "$(wc -l <"$scratch/opened")" -ge 3 ] && break; sleep 0.05; done
cat "$scratch/opened"
