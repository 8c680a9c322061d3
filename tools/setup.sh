#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Tavrilo ID.
# Idempotent: does nothing when every package is already installed, and runs
# `apt-get update` only when something is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ make pkg-config
  libicu-dev libexpat1-dev nlohmann-json3-dev
  qt6-base-dev qt6-l10n-tools
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format
  # end-to-end tests under a real X server
  xvfb xauth xdotool xclip imagemagick x11-utils
  # fonts that can show Uthmani text and the Latin texts
  fonts-hosny-amiri fonts-noto-core
  # packaging checks
  dpkg-dev desktop-file-utils file lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Memasang paket yang belum ada: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
