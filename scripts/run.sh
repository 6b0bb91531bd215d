#!/usr/bin/env bash
# Builds the program and starts it in its data folder "~/Temboraya SSP" (created on first start
# with the default logo), as the desktop launcher does. `bash scripts/run.sh --dir FOLDER`
# works in FOLDER instead.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$src/scripts/deps.sh"
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$src/build" -j"$(nproc)" --target temboraya-ssp ssp-tool
# A folder option given here comes first and wins over --folder-data.
exec "$src/build/app/temboraya-ssp" "$@" --folder-data
