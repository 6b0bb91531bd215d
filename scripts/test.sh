#!/usr/bin/env bash
# Builds everything and runs every test headless: the ordinary build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a short time.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$src/scripts/deps.sh" --test
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
status=0

echo "== ordinary build"
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSSP_BUILD_TESTS=ON >/dev/null
cmake --build "$src/build" -j"$jobs"
ctest --test-dir "$src/build" --output-on-failure -j"$jobs" || status=1

echo "== sanitizer build (address, undefined)"
cmake -S "$src" -B "$src/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSSP_SANITIZE=ON -DSSP_BUILD_TESTS=ON >/dev/null
cmake --build "$src/build-asan" -j"$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1" \
LSAN_OPTIONS="suppressions=$src/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir "$src/build-asan" --output-on-failure -j"$jobs" -E '^install_and_package$' \
  || status=1
# install_and_package is left out here: it checks the install rules and the Debian package,
# which are the same for both builds and are checked in the ordinary build above; under the
# sanitizers it only packs the much larger instrumented programs (over a minute, run alone).

echo "== fuzz targets (libFuzzer, ${SSP_FUZZ_SECONDS:-20} s each)"
CC=clang CXX=clang++ cmake -S "$src" -B "$src/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSSP_FUZZ=ON -DSSP_FUZZ_SECONDS="${SSP_FUZZ_SECONDS:-20}" >/dev/null
cmake --build "$src/build-fuzz" -j"$jobs"
ctest --test-dir "$src/build-fuzz" --output-on-failure || status=1

exit $status
