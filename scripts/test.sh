#!/usr/bin/env bash
# Builds everything and runs every test headless.
#
#   scripts/test.sh           the full run (CI, before a merge): the formatting check, the
#                             ordinary build with every test, the same suite under
#                             AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
#                             target for SSP_FUZZ_SECONDS seconds (default 20; 0 skips the fuzz
#                             pass).
#   scripts/test.sh --quick   the loop while working: the ordinary build and every test without
#                             the `slow` label (crash, CUPS, install and package).
#
# From the environment:
#   SSP_BUILD_DIR   the ordinary build folder (default: build in the repository); the sanitizer
#                   and fuzz trees go beside it with -asan and -fuzz appended
#   SSP_JOBS        compile and test jobs at once (default: the number of cores)
#   SSP_FUZZ_SECONDS  seconds per fuzz target (default 20; 0 skips the fuzz pass)
#
# The builds treat every compiler warning as an error: the tree builds without any.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac

fuzz_seconds="${SSP_FUZZ_SECONDS:-20}"
if ! [[ "$fuzz_seconds" =~ ^[0-9]+$ ]]; then
  echo "SSP_FUZZ_SECONDS must be a whole number of seconds (0 skips the fuzz targets)" >&2
  exit 2
fi

build="${SSP_BUILD_DIR:-$src/build}"
jobs="${SSP_JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "SSP_JOBS must be a whole number of jobs, 1 or more" >&2
  exit 2
fi

bash "$src/scripts/deps.sh" --test
export QT_QPA_PLATFORM=offscreen
status=0

ordinary_build() {
  echo "== ordinary build ($build, $jobs jobs)"
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSSP_BUILD_TESTS=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$build" -j"$jobs"
}

if ((quick)); then
  ordinary_build
  echo "== tests without the slow label"
  ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE '^slow$'
  exit
fi

echo "== formatting (clang-format 14, the repository's .clang-format)"
# Every C++ source and header the repository holds, build folders left out.
mapfile -t sources < <(cd "$src" && find app cli data print sheet text ui tests \
  \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
if ! (cd "$src" && clang-format-14 --dry-run --Werror "${sources[@]}"); then
  echo "Not formatted: run clang-format-14 -i on the files above." >&2
  status=1
fi

ordinary_build
# Everything but the soak runs (label long, by hand: ctest -L long).
ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE '^long$' || status=1

echo "== sanitizer build (address, undefined)"
# Warnings fail the ordinary build above; the instrumented builds report them without stopping.
cmake -S "$src" -B "$build-asan" -DCMAKE_BUILD_TYPE=Debug -DSSP_SANITIZE=ON -DSSP_BUILD_TESTS=ON \
  >/dev/null
cmake --build "$build-asan" -j"$jobs"
sanitizer_env=(
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  LSAN_OPTIONS="suppressions=$src/tests/lsan.supp:print_suppressions=0"
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
)
# The memory-size check of the record-by-record reader measures the process's resident size,
# which the sanitizer's shadow memory makes meaningless; it runs in the ordinary pass.
env "${sanitizer_env[@]}" \
  ctest --test-dir "$build-asan" --output-on-failure -j"$jobs" -LE '^(slow|desktop)$' \
  -E 'RecordByRecord|^ui_entry_view$' || status=1
# The leak checker's own thread tracer crashes at the exit of this one program (a segmentation
# fault while it walks the dynamic thread-local storage of a plug-in, after every case has
# passed), so it runs with address and undefined-behaviour checks but without the leak check;
# the same windows, preview and print paths are leak-checked by ui_preview and ui_print_file.
env "${sanitizer_env[@]}" ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1" \
  ctest --test-dir "$build-asan" --output-on-failure -R '^ui_entry_view$' || status=1
# The real-desktop tests: libxkbcommon-x11 (under Qt's xcb platform) reads a length-limited
# string with strndup, which strict_string_checks reports, so they run without that check.
env "${sanitizer_env[@]}" ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
  ctest --test-dir "$build-asan" --output-on-failure -j"$jobs" -L '^desktop$' || status=1
# The slow tests are left out here: the package check only packs the much larger instrumented
# programs, and the kill, concurrency and CUPS tests drive whole processes whose own work the
# ordinary pass already checks; under the sanitizers they would take most of the CI time.

if ((10#$fuzz_seconds == 0)); then
  echo "== fuzz targets skipped (SSP_FUZZ_SECONDS=0)"
else
  echo "== fuzz targets (libFuzzer, ${fuzz_seconds} s each, $jobs at a time)"
  CC=clang CXX=clang++ cmake -S "$src" -B "$build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSSP_FUZZ=ON -DSSP_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
  cmake --build "$build-fuzz" -j"$jobs"
  ctest --test-dir "$build-fuzz" --output-on-failure -j"$jobs" || status=1
fi

exit $status
