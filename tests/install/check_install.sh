#!/usr/bin/env bash
# Usage: check_install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# 1. cmake --install into a temporary prefix.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/temboraya-ssp bin/ssp-tool share/applications/temboraya-ssp.desktop \
         share/icons/hicolor/scalable/apps/temboraya-ssp.svg share/temboraya-ssp/logopajak.bmp; do
  [ -f "$work/prefix/$f" ] || fail "installed tree lacks $f"
done
[ -x "$work/prefix/bin/temboraya-ssp" ] || fail "program not executable"
desktop="$work/prefix/share/applications/temboraya-ssp.desktop"
grep -qx 'Name=Temboraya SSP' "$desktop" || fail "launcher name"
grep -q '^Categories=.*Office;' "$desktop" || fail "launcher category Office"
grep -q '^Categories=.*Finance;' "$desktop" || fail "launcher category Finance"
grep -q '^Exec=temboraya-ssp' "$desktop" || fail "launcher Exec"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
"$work/prefix/bin/ssp-tool" terbilang 2500 | grep -qx 'dua ribu lima ratus' || fail "installed ssp-tool"

# 2. The Debian package.
(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb="$(ls "$work"/pkg/*.deb | head -n 1)"
[ -f "$deb" ] || fail "no package built"
listing="$(dpkg -c "$deb")"
for f in ./usr/bin/temboraya-ssp ./usr/bin/ssp-tool ./usr/share/applications/temboraya-ssp.desktop \
         ./usr/share/icons/hicolor/scalable/apps/temboraya-ssp.svg; do
  grep -q " $f\$" <<<"$listing" || fail "package lacks $f"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6widgets6 libqt6printsupport6 fonts-liberation; do
  grep -q "$p" <<<"$depends" || fail "package does not depend on $p"
done
echo "install and package: ok ($(basename "$deb"))"
