#!/usr/bin/env bash
# Usage: check_open_file.sh PROGRAM WORK_DIR
# The program as a file manager starts it for a double-clicked data file (the launcher's
# "--folder-data %f", started from another folder): it works in "~/Temboraya SSP", opens the
# file named by its path relative to where it was started, and records it in the history of
# the data folder. A name that is not a data file leaves the default file in use.
set -euo pipefail
program="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/home" "$work/client files" "$work/elsewhere"
fail() { echo "FAIL: $*" >&2; exit 1; }
folder="$work/home/Temboraya SSP"
: >"$work/client files/Klien A.dssp"
target="$(cd "$work/client files" && pwd)/Klien A.dssp"
cd "$work/elsewhere"
HOME="$work/home" XDG_DATA_DIRS="$work/none" QT_QPA_PLATFORM=offscreen \
  "$program" --folder-data "../client files/Klien A.dssp" >"$work/out.txt" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 200); do
  [ -f "$folder/sejarah.dsj" ] && grep -qaF "$target" "$folder/sejarah.dsj" && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/out.txt")"
  sleep 0.1
done
grep -qaF "$target" "$folder/sejarah.dsj" || fail "the history does not record $target"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files made in the folder it was started in"
[ "$(stat -c %s "$target")" = 0 ] || fail "the opened file was changed"
echo "open a data file named on the command line: ok"
