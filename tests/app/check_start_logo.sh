#!/usr/bin/env bash
# Usage: check_start_logo.sh PROGRAM LOGO WORK_DIR
# The program as the start command runs it (built, not installed, with --folder-data) in a
# fresh home folder: it makes "~/Temboraya SSP" and puts the default logo there, so that the
# first print has its logo.
set -euo pipefail
program="$1"
logo="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work/home"
fail() { echo "FAIL: $*" >&2; exit 1; }
folder="$work/home/Temboraya SSP"
HOME="$work/home" XDG_DATA_DIRS="$work/none" QT_QPA_PLATFORM=offscreen \
  "$program" --folder-data >"$work/out.txt" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 200); do
  [ -f "$folder/tanpajudul1.dssp" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/out.txt")"
  sleep 0.1
done
[ -f "$folder/tanpajudul1.dssp" ] || fail "no data file in $folder"
cmp -s "$logo" "$folder/logopajak.bmp" || fail "the data folder lacks the default logo"
[ -z "$(find "$work/home" -maxdepth 1 -type f)" ] || fail "files in the top of the home folder"
echo "start with the default logo: ok"
