#!/usr/bin/env bash
# What a screen reader reads: the real program with Qt's accessibility
# bridge on, under an X server and a session bus of its own with their own
# accessibility bus, its tree read over AT-SPI by accessible_tree.py.
#   accessibility.sh CAROMIX_BINARY OUTPUT_DIR
set -euo pipefail
if [ -z "${CAROMIX_A11Y_SESSION:-}" ]; then
  # The accessibility bus belongs to a session bus; this one ends with us.
  # Its socket goes into a runtime folder of our own: without one it is
  # ~/.cache/at-spi/bus, which a test running beside this one would take.
  runtime=$(realpath -m "$2")-runtime
  rm -rf "$runtime"
  mkdir -p -m 700 "$runtime"
  exec env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS CAROMIX_A11Y_SESSION=1 XDG_RUNTIME_DIR="$runtime" \
    dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/session.sh" "$@"
mkdir -p "$out/bin"

# The accessibility bus, started (by activation) before the program, which
# looks for it once at start.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
# The About box's links open through xdg-open: a stand-in notes the target.
printf '#!/bin/sh\necho "$1" >>%s/opened.txt\n' "$out" >"$out/bin/xdg-open"
chmod +x "$out/bin/xdg-open"
touch "$out/opened.txt"

start_display
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
PATH=$out/bin:$PATH start_program
# Debian's python, which has the AT-SPI bindings.
/usr/bin/python3 "$(dirname "$0")/accessible_tree.py" "$wid" "$out/opened.txt" | tee "$out/tree.txt"
