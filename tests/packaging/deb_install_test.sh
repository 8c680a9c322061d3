#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, starts
# /usr/bin/tavrilo-id from a folder without data under Xvfb and checks that
# its window comes up and its start-up load ends without a box, then removes
# the package again.
# Needs root; exits 77 (skipped) where it cannot run or would touch an
# installation it did not make.
# Usage: deb_install_test.sh BUILD_DIR
set -euo pipefail
build=$1
SKIP=77

if [ "$(id -u)" -ne 0 ]; then
  echo "dilewati: perlu root" >&2
  exit $SKIP
fi
for tool in apt-get cpack xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "dilewati: $tool tidak ada" >&2; exit $SKIP; }
done
if dpkg-query -W -f='${Status}' tavrilo-id 2>/dev/null | grep -q 'install ok installed'; then
  echo "dilewati: tavrilo-id sudah terpasang di mesin ini" >&2
  exit $SKIP
fi

work=$(mktemp -d)
installed=no
cleanup() {
  if [ "$installed" = yes ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tavrilo-id >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(ls "$work"/tavrilo-id_*.deb)
# apt's sandbox user must be able to read the package.
chmod 755 "$work"
chmod 644 "$deb"

installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
[ -x /usr/bin/tavrilo-id ] && [ -x /usr/bin/tavrilo-search ] \
  && [ -f /usr/share/tavrilo-id/quran-uthmani-id.xml ] \
  && [ -f /usr/share/applications/org.example.TavriloID.desktop ] \
  && [ -f /usr/share/metainfo/org.example.TavriloID.metainfo.xml ] \
  || { echo "GAGAL: berkas paket tidak lengkap" >&2; exit 1; }

# The end-to-end start check, on the installed program: its window comes up,
# the start-up load ends with the ready text and no box appears.
start_check="$(cd "$(dirname "$0")/../e2e" && pwd)/start_with_bundled_data.sh"
status=0
env -u QT_QPA_PLATFORM timeout 60 xvfb-run -a -s "-screen 0 1280x820x24" \
  bash "$start_check" /usr/bin/tavrilo-id "$work/screenshot.png" || status=$?

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tavrilo-id >/dev/null
installed=no
[ ! -e /usr/bin/tavrilo-id ] || { echo "GAGAL: paket tidak terhapus" >&2; exit 1; }
exit $status
