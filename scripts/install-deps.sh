#!/usr/bin/env bash
# Installs the Debian packages that building and testing Corvex need, where they are missing,
# and the de_DE.UTF-8 locale, under which a test checks that the process locale changes no
# number the program formats. LibreOffice Calc and Writer (without their desktop parts) open the
# exported files in a test; unzip reads the exported workbooks back in the unit tests;
# desktop-file-validate checks the installed desktop entry. The windows are drawn, and their
# texts measured by the language-fit test, in DejaVu Sans (fonts-dejavu-core). Qt's own dialogs
# (files, printing, the buttons of message boxes) speak the interface language through Qt's
# translations (qt6-translations-l10n). clang-format checks the format of the sources in CI. A test
# starts the program without HOME on a stand-in entry of the password database (libnss-wrapper).
# Tests run the program on a read-only mount of their own (unshare and mount) and, as root, as the
# account nobody (setpriv). A test asks a window to close as the window system does, through Qt's
# platform interface (qt6-base-private-dev). A test types keys and clicks into the program on an X
# server of its own (Xvfb), without a window manager and under Openbox, with xdotool, and asks the
# root window for the window manager with xprop (x11-utils).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache mold
  qt6-base-dev libgl-dev qt6-translations-l10n qt6-base-private-dev
  qt6-multimedia-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev
  libxlsxwriter-dev
  poppler-utils unzip
  desktop-file-utils
  fonts-dejavu-core
  libreoffice-calc-nogui libreoffice-writer-nogui
  locales
  clang-format
  libnss-wrapper
  util-linux mount
  xvfb openbox xdotool x11-utils
)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  if ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen
fi
