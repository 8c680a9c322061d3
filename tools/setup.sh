#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Tavrilo ID.
# Idempotent: does nothing when every package is already installed, and runs
# `apt-get update` only when something is missing.
#
# Usage: setup.sh [bench]. With `bench`, also what only the benchmarks use.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ make pkg-config
  libicu-dev libexpat1-dev nlohmann-json3-dev
  # fontconfig, started by the window itself on a worker
  libfontconfig-dev
  # the hash of a data file, the key of its cache
  libxxhash-dev
  # Snowball's stemmers, under the word families
  libstemmer-dev
  qt6-base-dev qt6-l10n-tools
  # the chart of the spread of the hits, and saving it as SVG; Qt Charts
  # needs the OpenGL module's CMake files, which its package does not pull in
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  # the window tests queue input as the window system does (qpa headers)
  qt6-base-private-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format
  # the tests of the data generator in tools/make-data
  nodejs
  # end-to-end tests under a real X server
  xvfb xauth xdotool xclip imagemagick
  # ... which read and drive the window over AT-SPI, on a private session bus
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # fonts that can show Uthmani text and the Latin texts
  fonts-hosny-amiri fonts-noto-core
  # the Debian package: dpkg-shlibdeps, and `file`, with which CPack finds
  # the programs to compute dependencies for; the .desktop file check
  dpkg-dev file desktop-file-utils
  # the AppStream metainfo check
  appstream
)

# The whole-process benchmarks compare the search with ripgrep on the same file.
bench_packages=(ripgrep)
if [ "${1:-}" = bench ]; then
  packages+=("${bench_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# sudo helps only where it needs no password or can ask for one.
can_sudo() {
  command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }
}

if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif can_sudo; then
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  {
    echo "Paket yang dibutuhkan belum terpasang: ${missing[*]}"
    echo "Memasangnya perlu hak root, tetapi skrip ini tidak berjalan sebagai root"
    echo "dan tidak dapat memakai sudo. Pasang paket-paket itu sebagai root, misalnya:"
    echo "  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'"
    echo "lalu jalankan perintah ini lagi."
  } >&2
  exit 1
fi
echo "Memasang paket yang belum ada: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
