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
installed="bin/temboraya-ssp bin/ssp-tool libexec/temboraya-ssp/ssp-print share/applications/temboraya-ssp.desktop
           share/icons/hicolor/scalable/apps/temboraya-ssp.svg
           share/icons/hicolor/48x48/apps/temboraya-ssp.png
           share/icons/hicolor/128x128/apps/temboraya-ssp.png
           share/icons/hicolor/256x256/apps/temboraya-ssp.png
           share/mime/packages/temboraya-ssp.xml
           share/temboraya-ssp/logopajak.bmp share/temboraya-ssp/screenshots/main.png"
for f in $installed; do
  [ -f "$work/prefix/$f" ] || fail "installed tree lacks $f"
done
for size in 48 128 256; do
  file "$work/prefix/share/icons/hicolor/${size}x${size}/apps/temboraya-ssp.png" \
    | grep -q "PNG image data, $size x $size" || fail "icon of $size pixels"
done
[ -x "$work/prefix/bin/temboraya-ssp" ] || fail "program not executable"
desktop="$work/prefix/share/applications/temboraya-ssp.desktop"
grep -qx 'Name=Temboraya SSP' "$desktop" || fail "launcher name"
grep -q '^Categories=.*Office;' "$desktop" || fail "launcher category Office"
grep -q '^Categories=.*Finance;' "$desktop" || fail "launcher category Finance"
grep -qx 'Exec=temboraya-ssp --folder-data %f' "$desktop" || fail "launcher Exec takes no file"
grep -qx 'MimeType=application/x-temboraya-ssp;' "$desktop" || fail "launcher MimeType"
# A file manager finds the type of a .dssp file (any letter case) through the MIME database.
update-mime-database "$work/prefix/share/mime"
grep -qx 'application/x-temboraya-ssp:\*\.dssp' "$work/prefix/share/mime/globs" \
  || fail "no MIME type for *.dssp"
grep -q 'File data Surat Setoran Pajak' "$work/prefix/share/mime/application/x-temboraya-ssp.xml" \
  || fail "MIME type without its Indonesian comment"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
"$work/prefix/bin/ssp-tool" terbilang 2500 | grep -qx 'dua ribu lima ratus' || fail "installed ssp-tool"
# The installed tool finds its print program: the command reaches the data file.
print_err="$("$work/prefix/bin/ssp-tool" print "$work/none.dssp" --entry=1 --copies=1 \
  --pdf="$work/x.pdf" 2>&1 >/dev/null || true)"
grep -q 'none.dssp" tidak dapat dibaca' <<<"$print_err" || fail "installed ssp-tool print: $print_err"

# 2. The Debian package.
(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb="$(ls "$work"/pkg/*.deb | head -n 1)"
[ -f "$deb" ] || fail "no package built"
listing="$(dpkg -c "$deb")"
for f in $installed; do
  grep -q " ./usr/$f\$" <<<"$listing" || fail "package lacks /usr/$f"
done
# Depends: the library scan with versions, plus what the program loads or runs by name.
depends="$(dpkg-deb -f "$deb" Depends)"
for p in 'libqt6widgets6 (>= ' 'libqt6printsupport6 (>= ' 'libc6 (>= ' 'libgcc-s1 (>= ' \
         'libstdc++6 (>= ' libqt6svg6 qt6-qpa-plugins libcups2 fonts-liberation xdg-utils; do
  grep -qF "$p" <<<"$depends" || fail "package does not depend on $p: $depends"
done
echo "install and package: ok ($(basename "$deb"))"

# 3. Manuals, copyright, changelog and AppStream metainfo, installed and in the package.
docs="share/man/man1/temboraya-ssp.1.gz share/man/man1/ssp-tool.1.gz
      share/doc/temboraya-ssp/copyright share/doc/temboraya-ssp/changelog.gz
      share/metainfo/id.temboraya.ssp.metainfo.xml"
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
# Every subcommand that ssp-tool --help lists has its entry in ssp-tool(1) (its own
# section; "help" in the synopsis).
man_tool="$(zcat "$work/prefix/share/man/man1/ssp-tool.1.gz")"
for cmd in $("$work/prefix/bin/ssp-tool" --help | sed -n 's/^  ssp-tool \([a-z][a-z-]*\).*/\1/p'); do
  grep -Eq "^\.(B[IR]?|SS) (ssp-tool )?$cmd( |\$)" <<<"$man_tool" || fail "ssp-tool(1) lacks the subcommand $cmd"
done
copyright="$work/prefix/share/doc/temboraya-ssp/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "copyright is not in the debian/copyright format"
grep -q '^License: ' "$copyright" || fail "copyright names no license"
changelog_version="$(zcat "$work/prefix/share/doc/temboraya-ssp/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] || fail "changelog version $changelog_version"
# The metainfo validates without a single remark (its file name matches its id) and shows a
# screenshot.
(cd "$work/prefix/share/metainfo" && appstreamcli validate --no-net --pedantic \
  id.temboraya.ssp.metainfo.xml) || fail "AppStream metainfo does not validate"
grep -q '<screenshot type="default">' "$work/prefix/share/metainfo/id.temboraya.ssp.metainfo.xml" \
  || fail "AppStream metainfo has no screenshot"
description="$(dpkg-deb -f "$deb" Description)"
[ "$(wc -l <<<"$description")" -ge 4 ] || fail "package has no long description"
grep -q libxlsxwriter4 <<<"$depends" || fail "package does not depend on libxlsxwriter4"

# 4. lintian finds neither an error nor a warning in the package (the hardening tags among them).
lintian --fail-on error,warning --allow-root --tag-display-limit 0 "$deb" \
  || fail "lintian reports errors or warnings"
echo "manuals, copyright, changelog, metainfo, lintian: ok"
