#!/usr/bin/env bash
# Builds Caromix and starts it. Without a display it runs the program under
# Xvfb for a few seconds and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
ensure_packages "${caromix_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target caromix

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/app/caromix "$@"
fi
echo "No display found: running Caromix under Xvfb for 5 seconds; screenshot in build/caromix.png"
xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
  build/app/caromix "$@" & pid=$!
  sleep 5
  import -window root build/caromix.png
  kill $pid; wait $pid || true' bash "$@"
