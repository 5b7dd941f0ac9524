#!/usr/bin/env bash
# Usage: ./test.sh [BUILD...]   BUILD: plain package tsan asan fuzz (all by default)
#
# Builds Caromix and runs its tests, in these builds:
#   build/       the plain build: every test
#   package      the Debian package (package.sh), made and checked by
#                tools/check_package.sh
#   build-tsan/  clang with ThreadSanitizer and its lock analysis
#                (-Wthread-safety, so every target must compile without a
#                warning), delay points on: every test that starts ball
#                threads without painting Qt widgets (label "threads", with
#                the stress runs). The tests that paint the window (the
#                shell tests, the program's smoke test, the end-to-end test)
#                stay out: Qt's raster engine paints on threads of its own
#                pool, and Qt is not instrumented, so every paint is
#                reported as a race inside Qt
#   build-asan/  AddressSanitizer with leak detection and
#                UndefinedBehaviorSanitizer, delay points on: every test
#   build-fuzz/  clang with libFuzzer: the fuzz corpus replayed
# Each sanitizer run first proves with a canary that its sanitizer reports.
#
# The stress runs take their seeds from CAROMIX_STRESS_SEED, a new one each
# run unless it is set; every stress test prints the command that replays it.
set -euo pipefail
cd "$(dirname "$0")"
all_builds=(plain package tsan asan fuzz)
builds=("$@")
[ "${#builds[@]}" -gt 0 ] || builds=("${all_builds[@]}")
for b in "${builds[@]}"; do
  case " ${all_builds[*]} " in
    *" $b "*) ;;
    *) echo "Usage: $0 [BUILD...]   BUILD: ${all_builds[*]} (all by default)" >&2; exit 2 ;;
  esac
done
. tools/deps.sh
ensure_packages "${caromix_packages[@]}"

# A whole run from nothing writes about 3 GB (five builds, the package and
# the compiler's cache). On a fuller disk it ends in a compiler's or
# linker's write error, so say first what that error will mean.
free_mb=$(df -Pm . | awk 'NR == 2 { print $4 }')
if [ -n "$free_mb" ] && [ "$free_mb" -lt 4000 ]; then
  echo "test.sh: only $free_mb MB free on this disk; a whole run from nothing writes about 3 GB" >&2
fi

jobs=$(nproc)
# A test that hangs (a deadlock, a walk that never ends) fails after this
# many seconds instead of holding the run up.
timeout=300
export CAROMIX_STRESS_SEED=${CAROMIX_STRESS_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
echo "Stress seed: CAROMIX_STRESS_SEED=$CAROMIX_STRESS_SEED"

timings=()
report_timings() { [ "${#timings[@]}" -eq 0 ] || printf 'Time of %s\n' "${timings[@]}"; }
trap report_timings EXIT
# timed NAME COMMAND...: runs the command and records how long it took.
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  timings+=("$name: $((SECONDS - start)) s")
}

# A compiler cache, where there is one, makes a repeated run cheap; it may
# take the precompiled headers' compiles only when told to overlook their
# time stamps.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_BASEDIR=$PWD
fi
configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAROMIX_WERROR=ON "${launcher[@]}" "$@"
}
# The sanitizer builds' debug information: line tables, which is what their
# reports read, at a third less compile time than the full tables.
line_tables=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")

plain() {
  configure build
  cmake --build build -j "$jobs"
  ctest --test-dir build --output-on-failure --timeout "$timeout" -j "$jobs"
}

package() {
  # The packaged program has build flags of its own (the distribution's
  # hardening), so it is built apart, in build-package/.
  # ccache's base folder would hand the compiler relative paths, which the
  # debug information then keeps: the package would differ from a build
  # without ccache.
  env -u CCACHE_BASEDIR ./package.sh -DCAROMIX_WERROR=ON "${launcher[@]}"
  tools/check_package.sh build-package/caromix_*.deb
}

# One clang build is both the ThreadSanitizer run and the lock analysis,
# which checks at compile time; so it builds every target, the benchmark too.
tsan() {
  configure build-tsan -DCMAKE_CXX_COMPILER=clang++ -DCAROMIX_SANITIZE=thread -DCAROMIX_DELAY_HOOKS=ON "${line_tables[@]}"
  cmake --build build-tsan -j "$jobs"
  local run=()
  # ThreadSanitizer's shadow memory does not fit a more random address layout.
  if [ "$(sysctl -n vm.mmap_rnd_bits 2>/dev/null || echo 28)" -gt 28 ]; then run=(setarch "$(uname -m)" -R); fi
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" "${run[@]}" \
    ctest --test-dir build-tsan -L threads -E '^ProgramSmokeTest[.]' --output-on-failure --timeout "$timeout" -j "$jobs"
}

# The address, leak and undefined-behaviour options of build-asan and
# build-fuzz.
sanitizer_env() {
  env ASAN_OPTIONS="detect_leaks=1 halt_on_error=1 check_initialization_order=1 strict_init_order=1 ${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1 ${UBSAN_OPTIONS:-}" \
    LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp ${LSAN_OPTIONS:-}" "$@"
}

asan() {
  configure build-asan -DCAROMIX_SANITIZE=address -DCAROMIX_DELAY_HOOKS=ON -DCAROMIX_BUILD_BENCH=OFF "${line_tables[@]}"
  cmake --build build-asan -j "$jobs"
  sanitizer_env ctest --test-dir build-asan --output-on-failure --timeout "$timeout" -j "$jobs"
}

fuzz() {
  configure build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCAROMIX_SANITIZE=fuzzer -DCAROMIX_BUILD_BENCH=OFF "${line_tables[@]}"
  cmake --build build-fuzz -j "$jobs" --target field_fuzzer sanitizer_canary
  sanitizer_env ctest --test-dir build-fuzz -L 'fuzz|canary' --output-on-failure --timeout "$timeout" -j "$jobs"
}

declare -A what=(
  [plain]="the plain build and tests"
  [package]="the Debian package and its checks"
  [tsan]="the ThreadSanitizer and lock analysis build and tests"
  [asan]="the AddressSanitizer build and tests"
  [fuzz]="the fuzz build and corpus replay"
)
# On a machine of eight cores or more the package is made and checked beside
# the plain build and its tests, which leave cores idle while the end-to-end
# tests wait on their windows; its output follows the plain build's.
package_beside=
if [ "$jobs" -ge 8 ] && [[ " ${builds[*]} " == *" plain "* && " ${builds[*]} " == *" package "* ]]; then
  package_beside=$(mktemp -d)
fi
for b in "${builds[@]}"; do
  if [ -n "$package_beside" ] && [ "$b" = package ]; then continue; fi
  if [ -n "$package_beside" ] && [ "$b" = plain ]; then
    (start=$SECONDS; package; echo "$((SECONDS - start))" >"$package_beside/seconds") >"$package_beside/log" 2>&1 &
    package_pid=$!
    timed "${what[plain]}" plain
    package_rc=0
    wait "$package_pid" || package_rc=$?
    cat "$package_beside/log"
    [ "$package_rc" -eq 0 ] || exit "$package_rc"
    timings+=("${what[package]}, beside it: $(cat "$package_beside/seconds") s")
    continue
  fi
  timed "${what[$b]}" "$b"
done
