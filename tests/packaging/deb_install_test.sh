#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, starts
# /usr/bin/tavrilo-id from / under Xvfb and checks that its window comes up
# without a warning box, then removes the package again.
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

# Runs under Xvfb: wait for the main window, give the start-up load time to
# raise any box (all boxes carry the bare title), then look.
cat > "$work/check.sh" <<'INNER'
set -u
cd /
/usr/bin/tavrilo-id &
program=$!
found=no
for _ in $(seq 100); do
  if xdotool search --name '^Tavrilo ID v1\.0\.0$' >/dev/null 2>&1; then
    found=yes
    break
  fi
  sleep 0.1
done
sleep 1
boxes=$(xdotool search --name '^Tavrilo ID$' 2>/dev/null | wc -l)
alive=yes
kill -0 "$program" 2>/dev/null || alive=no
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null
if [ "$found" != yes ] || [ "$alive" != yes ]; then
  echo "GAGAL: jendela tidak muncul" >&2
  exit 1
fi
if [ "$boxes" -ne 0 ]; then
  echo "GAGAL: kotak peringatan muncul saat mulai" >&2
  exit 1
fi
INNER
runtime=$(mktemp -d)
chmod 700 "$runtime"
status=0
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" timeout 60 xvfb-run -a bash "$work/check.sh" \
  || status=$?
rm -rf "$runtime"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tavrilo-id >/dev/null
installed=no
[ ! -e /usr/bin/tavrilo-id ] || { echo "GAGAL: paket tidak terhapus" >&2; exit 1; }
exit $status
