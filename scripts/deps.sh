#!/usr/bin/env bash
# Installs the Debian packages that are missing: those the program needs to build and run, and
# with --test also those the tests need.
set -euo pipefail
# Building and running the program.
run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins qt6-l10n-tools
  libxlsxwriter-dev zlib1g-dev libcups2-dev
  fonts-liberation fontconfig xdg-utils
)
# The tests, the sanitizer and fuzz passes, and the package checks.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format-14
  xvfb xauth poppler-utils openbox xdotool x11-utils xclip
  at-spi2-core python3-pyatspi dbus-daemon
  cups cups-client strace util-linux
  python3-openpyxl appstream lintian desktop-file-utils shared-mime-info
)
packages=("${run_packages[@]}")
if [ "${1:-}" = "--test" ]; then packages+=("${test_packages[@]}"); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
