#!/usr/bin/env bash
# A longer fuzz run than the corpus replay of test.sh: builds the libFuzzer
# target in build-fuzz, fuzzes from the repository's corpus on every core
# for SECONDS (default 600), then merges the new inputs that add coverage
# into tests/fuzz/corpus, ready to be committed. A crashing input is left in
# build-fuzz/fuzz/artifacts; replay it with
#   build-fuzz/tests/fuzz/field_fuzzer INPUT
#
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
ensure_packages "${caromix_packages[@]}"

seconds=${1:-600}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCAROMIX_SANITIZE=fuzzer -DCAROMIX_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)" --target field_fuzzer

fuzzer=build-fuzz/tests/fuzz/field_fuzzer
work=build-fuzz/fuzz
mkdir -p "$work/new" "$work/artifacts"
export ASAN_OPTIONS="detect_leaks=1 ${ASAN_OPTIONS:-}"
"$fuzzer" -fork="$(nproc)" -max_total_time="$seconds" -max_len=2048 \
  -len_control=0 -artifact_prefix="$work/artifacts/" "$work/new" tests/fuzz/corpus
"$fuzzer" -merge=1 -use_counters=0 tests/fuzz/corpus "$work/new"
echo "Corpus: $(find tests/fuzz/corpus -type f | wc -l) inputs in tests/fuzz/corpus"
