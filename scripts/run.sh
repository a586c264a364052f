#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it. Extra arguments go to the
# program (see README: --headless, --script FILE, --size WxH, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
if [ -x build/release/bin/quorvel ]; then
  exec build/release/bin/quorvel "$@"
fi
exec build/release/bin/quorvel-demo "$@"
