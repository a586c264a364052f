#!/usr/bin/env bash
# Runs every libFuzzer target side by side for a while.
#
#   scripts/fuzz.sh [--merge] [SECONDS] [NAME...]
#
# SECONDS (default 600) is each fuzzer's run time; they all run at once, so
# the whole run lasts about that long. NAME... picks fuzzers (e.g. xml_fuzz
# layout_fuzz); default all. Each fuzzer grows its working corpus under
# build/fuzz/corpus/<name>/ (kept between runs) from the seeds in
# fuzz/corpus/<name>/. With --merge, the seeds are replaced afterwards by a
# minimised merge of seeds and working corpus (commit them if they are
# small; the whole fuzz/corpus/ stays well under 1 MB).
#
# Crashes, leaks, timeouts and sanitizer reports fail the run; the input is
# kept as build/fuzz/artifacts/<name>-crash-... and the log's tail printed.
# Reproduce with: build/fuzz/bin/<name> build/fuzz/artifacts/<file>
# Environment: JOBS (build parallelism), FUZZ_BUILD (build folder).
set -uo pipefail
cd "$(dirname "$0")/.."

merge=0
if [ "${1:-}" = "--merge" ]; then merge=1; shift; fi
seconds=600
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
BUILD=${FUZZ_BUILD:-build/fuzz}
JOBS=${JOBS:-$(nproc)}
# Longest input tried; the seed corpora hold layouts of a few kilobytes.
MAX_LEN=16384

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DQV_BUILD_FUZZ=ON -DQV_BUILD_TESTS=OFF -DQV_SANITIZE="address;undefined" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$BUILD" --target fuzzers -j "$JOBS" >"$BUILD/fuzz-build.log" 2>&1 || {
  tail -n 40 "$BUILD/fuzz-build.log"; echo "fuzz build FAILED"; exit 1; }

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$BUILD"/bin/*_fuzz; do names+=("$(basename "$f")"); done
fi
mkdir -p "$BUILD/logs" "$BUILD/artifacts"

declare -A pid
for n in "${names[@]}"; do
  bin="$BUILD/bin/$n"
  [ -x "$bin" ] || { echo "no fuzzer named $n"; exit 1; }
  mkdir -p "$BUILD/corpus/$n" "fuzz/corpus/$n"
  "$bin" -max_total_time="$seconds" -max_len=$MAX_LEN -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$n-" \
    "$BUILD/corpus/$n" "fuzz/corpus/$n" >"$BUILD/logs/$n.log" 2>&1 &
  pid[$n]=$!
done
echo "fuzzing ${#names[@]} targets side by side for ${seconds}s (logs in $BUILD/logs/)"

failed=()
for n in "${names[@]}"; do
  if wait "${pid[$n]}"; then status=ok; else status=FAILED; failed+=("$n"); fi
  # libFuzzer's last status line: cov = coverage edges, ft = features.
  last=$(grep -E '^#[0-9]+' "$BUILD/logs/$n.log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*')
  runs=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$BUILD/logs/$n.log" | grep -oE '[0-9]+$')
  printf '%-18s %-7s %s runs: %s\n' "$n" "$status" "${last:-?}" "${runs:-?}"
done
for n in "${failed[@]}"; do
  echo; echo "---- $n (tail of $BUILD/logs/$n.log)"; tail -n 40 "$BUILD/logs/$n.log"
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzzers FAILED: ${failed[*]}"; exit 1; }

if [ $merge -eq 1 ]; then
  for n in "${names[@]}"; do
    out=$(mktemp -d)
    # The smallest set of inputs that reaches every edge (hit counts are not
    # kept apart: with them the layout seeds alone would pass a megabyte).
    "$BUILD/bin/$n" -set_cover_merge=1 -use_counters=0 -max_len=$MAX_LEN -timeout=10 -rss_limit_mb=2048 \
      "$out" "fuzz/corpus/$n" "$BUILD/corpus/$n" >"$BUILD/logs/$n.merge.log" 2>&1 || {
      tail -n 20 "$BUILD/logs/$n.merge.log"; echo "merge of $n FAILED"; rm -rf "$out"; exit 1; }
    rm -rf "fuzz/corpus/$n"
    mv "$out" "fuzz/corpus/$n"
    chmod 755 "fuzz/corpus/$n"
    echo "$n: $(ls "fuzz/corpus/$n" | wc -l) seeds, $(du -sk "fuzz/corpus/$n" | cut -f1) KB"
  done
  echo "fuzz/corpus/ now $(du -sk fuzz/corpus | cut -f1) KB"
fi
echo "fuzzers passed"
