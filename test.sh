#!/usr/bin/env bash
# Builds Caromix and runs every test: the plain build first, then the tests
# that start ball threads again under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
ensure_packages "${caromix_packages[@]}"

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCAROMIX_SANITIZE=thread -DCAROMIX_BUILD_BENCH=OFF
cmake --build build-tsan -j "$jobs"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
tsan=()
# ThreadSanitizer's shadow memory does not fit a more random address layout.
if [ "$(sysctl -n vm.mmap_rnd_bits 2>/dev/null || echo 28)" -gt 28 ]; then tsan=(setarch "$(uname -m)" -R); fi
"${tsan[@]}" ctest --test-dir build-tsan -L threads --output-on-failure -j "$jobs"
