#!/usr/bin/env bash
# Builds the program and starts it in the current folder.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$src/scripts/deps.sh"
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$src/build" -j"$(nproc)" --target temboraya-ssp ssp-tool
exec "$src/build/app/temboraya-ssp" "$@"
