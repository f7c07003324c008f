#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test the library.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  # toolchain, and the Debian package tools (CPack's DEB generator, dpkg-deb, nm)
  build-essential cmake ninja-build pkg-config clang-format dpkg-dev binutils file python3
  # the package test's policy check of the built Debian packages
  lintian
  # fuzz targets: clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # Qt 6 platform: Core, Gui, Widgets, Sql (SQLite, ODBC), SerialPort, Network, PrintSupport
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
  libqt6sql6-sqlite libqt6sql6-odbc libqt6opengl6-dev
  # dependencies called by the library
  libsqlite3-dev unixodbc-dev libsqliteodbc
  libcurl4-openssl-dev nlohmann-json3-dev libcups2-dev libxlsxwriter-dev
  zlib1g-dev libjpeg-dev libpcre2-dev
  # sound playback of wave files
  alsa-utils
  # fonts for offscreen rendering and PDF output
  fonts-dejavu-core fonts-liberation2 fontconfig
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  poppler-utils zbar-tools libzbar-dev
  # certificates of the loopback https server
  openssl
  # a private print scheduler for the label-printer tests
  cups-daemon cups-client
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
