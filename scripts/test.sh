#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every check:
# the test suite, the suite again under AddressSanitizer + UBSan and under
# ThreadSanitizer, the benchmarks' build, and each fuzzer for a bounded time.
# Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
JOBS=${JOBS:-$(nproc)}
FUZZ_SECONDS=${FUZZ_SECONDS:-20}

scripts/deps.sh

step() { echo; echo "==== $*"; }

configure_build() {  # dir, cmake args...
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

step "build + tests"
configure_build build/ci -DQV_BUILD_BENCH=ON
(cd build/ci && ctest --output-on-failure -j "$JOBS")

step "tests under AddressSanitizer + UBSan"
configure_build build/asan -DQV_SANITIZE="address;undefined" -DCMAKE_BUILD_TYPE=Debug
(cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$JOBS")

step "tests under ThreadSanitizer"
configure_build build/tsan -DQV_SANITIZE="thread" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build/tsan && TSAN_OPTIONS="halt_on_error=1" ctest --output-on-failure -j "$JOBS")

if [ -d fuzz ] && [ -n "$(find fuzz -name '*_fuzz.cpp' -print -quit)" ]; then
  step "fuzzers (${FUZZ_SECONDS}s each)"
  configure_build build/fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DQV_BUILD_FUZZ=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_ENGINE=OFF -DQV_SANITIZE="address;undefined"
  for f in build/fuzz/bin/*_fuzz; do
    name=$(basename "$f")
    corpus="build/fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds=()
    [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
    echo "-- $name"
    "$f" -max_total_time="$FUZZ_SECONDS" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
    test "${PIPESTATUS[0]}" -eq 0
  done
fi

step "all checks passed"
