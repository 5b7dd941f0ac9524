#!/usr/bin/env bash
# Builds Caromix's benchmark program in build/ and runs it. It prints a table
# and writes bench/results/caromix_bench.csv and caromix_bench.svg.
# Arguments go to the program: --balls 10,100,... --seconds S --warmup S.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
ensure_packages "${caromix_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAROMIX_BUILD_BENCH=ON
cmake --build build -j "$(nproc)" --target caromix_bench
mkdir -p bench/results
build/bench/caromix_bench --out bench/results "$@"
