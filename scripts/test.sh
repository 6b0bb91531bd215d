#!/usr/bin/env bash
# Builds everything and runs every test headless.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$src/scripts/deps.sh"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$src/build" -j"$jobs"
ctest --test-dir "$src/build" --output-on-failure -j"$jobs"
