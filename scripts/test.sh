#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every check:
# the test suite, the suite again under AddressSanitizer + UBSan and under
# ThreadSanitizer, the benchmarks' build, and all fuzzers side by side for
# FUZZ_SECONDS (default 20). Stops at the first failure; the last line says
# whether every check passed.
#
# Environment: JOBS (build jobs, default the core count), CTEST_JOBS (tests
# run at once, default twice JOBS: most tests wait on nothing but start-up),
# FUZZ_SECONDS. Soak tests take longer counts from QV_MONKEY_ROUNDS and
# QV_SOAK_GAMES (see tests/support/SoakCount.h).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
JOBS=${JOBS:-$(nproc)}
CTEST_JOBS=${CTEST_JOBS:-$((JOBS * 2))}
FUZZ_SECONDS=${FUZZ_SECONDS:-20}
START=$(date +%s)
CURRENT="set-up"

finish() {
  local rc=$?
  local took=$(( $(date +%s) - START ))
  echo
  # Only a run that reached its end passes; a signal or an early exit fails.
  if [ $rc -eq 0 ] && [ "$CURRENT" = "done" ]; then
    echo "==== CI PASSED: all checks passed in $((took / 60))m$((took % 60))s"
  else
    echo "==== CI FAILED at step: $CURRENT (after $((took / 60))m$((took % 60))s)"
  fi
}
trap finish EXIT
trap 'exit 143' TERM INT HUP

step() {
  CURRENT=$*
  echo; echo "==== $* (at $(( $(date +%s) - START ))s)"
}

configure_build() {  # dir, cmake args...
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

run_tests() {  # dir, ctest args...
  local dir=$1; shift
  (cd "$dir" && ctest --output-on-failure -j "$CTEST_JOBS" "$@")
}

step "machine set-up"
scripts/deps.sh

step "build + tests"
configure_build build/ci -DQV_BUILD_BENCH=ON
run_tests build/ci

step "tests under AddressSanitizer + UBSan"
configure_build build/asan -DQV_SANITIZE="address;undefined" -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build/asan

step "tests under ThreadSanitizer"
configure_build build/tsan -DQV_SANITIZE="thread" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The golden screenshots draw pixels on one thread through SDL's software
# renderer, many times slower under ThreadSanitizer: the plain and ASan runs
# check them, this one checks the threads.
TSAN_OPTIONS="halt_on_error=1" run_tests build/tsan -E 'Look[.]|GoldenTable[.]|WidgetLook[.]'

step "fuzzers, all side by side for ${FUZZ_SECONDS}s"
FUZZ_BUILD=build/fuzz JOBS=$JOBS scripts/fuzz.sh "$FUZZ_SECONDS"

CURRENT="done"
