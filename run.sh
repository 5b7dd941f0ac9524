#!/usr/bin/env bash
# Builds Caromix and starts it. Without a display it runs the program under
# Xvfb with a window manager, clicks a dozen balls into the field, selects
# two, and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
ensure_packages "${caromix_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target caromix

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/app/caromix "$@"
fi
echo "No display found: running Caromix under Xvfb with a dozen balls; screenshot in build/caromix.png"
tools/screenshot.sh build/app/caromix build/caromix.png "$@"
