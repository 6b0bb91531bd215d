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
for p in libqt6widgets6 libqt6printsupport6 libqt6svg6 libcups2 fonts-liberation; do
  grep -q "$p" <<<"$depends" || fail "package does not depend on $p"
done
echo "install and package: ok ($(basename "$deb"))"

# 3. Manuals, copyright, changelog and AppStream metainfo, installed and in the package.
docs="share/man/man1/temboraya-ssp.1.gz share/man/man1/ssp-tool.1.gz
      share/doc/temboraya-ssp/copyright share/doc/temboraya-ssp/changelog.gz
      share/metainfo/temboraya-ssp.metainfo.xml"
for f in $docs; do
  [ -f "$work/prefix/$f" ] || fail "installed tree lacks $f"
  grep -q " ./usr/$f\$" <<<"$listing" || fail "package lacks /usr/$f"
done
for page in temboraya-ssp ssp-tool; do
  gz="$work/prefix/share/man/man1/$page.1.gz"
  gzip -t "$gz" || fail "$page.1.gz is not gzip"
  lexgrog "$gz" | grep -q "\"$page - " || fail "$page(1) has no whatis line"
  [ "$(MANWIDTH=80 man -l "$gz" 2>&1 >/dev/null)" = "" ] || fail "$page(1) gives warnings"
done
# Every subcommand that ssp-tool --help lists has its entry in ssp-tool(1).
man_tool="$(zcat "$work/prefix/share/man/man1/ssp-tool.1.gz")"
for cmd in $("$work/prefix/bin/ssp-tool" --help | sed -n 's/^  ssp-tool \([a-z][a-z-]*\).*/\1/p'); do
  grep -Eq "^\.B[IR]? $cmd( |\$)" <<<"$man_tool" || fail "ssp-tool(1) lacks the subcommand $cmd"
done
copyright="$work/prefix/share/doc/temboraya-ssp/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "copyright is not in the debian/copyright format"
grep -q '^License: ' "$copyright" || fail "copyright names no license"
changelog_version="$(zcat "$work/prefix/share/doc/temboraya-ssp/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] || fail "changelog version $changelog_version"
appstreamcli validate --no-net "$work/prefix/share/metainfo/temboraya-ssp.metainfo.xml" >/dev/null \
  || fail "AppStream metainfo does not validate"
description="$(dpkg-deb -f "$deb" Description)"
[ "$(wc -l <<<"$description")" -ge 4 ] || fail "package has no long description"
grep -q libxlsxwriter4 <<<"$depends" || fail "package does not depend on libxlsxwriter4"

# 4. lintian finds no error in the package.
lintian --fail-on error --allow-root --tag-display-limit 0 "$deb" || fail "lintian reports errors"
echo "manuals, copyright, changelog, metainfo, lintian: ok"
