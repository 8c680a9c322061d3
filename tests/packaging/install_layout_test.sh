#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands where, and that
# the installed search finds its data from any working directory.
# Usage: install_layout_test.sh BUILD_DIR WITH_WINDOW(ON|OFF)
set -euo pipefail
build=$1
with_window=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "GAGAL: $*" >&2
  exit 1
}

programs=(bin/tavrilo-search)
if [ "$with_window" = ON ]; then
  programs+=(bin/tavrilo-id)
fi
for program in "${programs[@]}"; do
  [ -x "$prefix/$program" ] || fail "$program tidak terpasang"
done
for file in share/tavrilo-id/quran-uthmani-id.xml \
            share/tavrilo-id/quran-uthmani-id.cache \
            share/applications/org.example.TavriloID.desktop \
            share/metainfo/org.example.TavriloID.metainfo.xml \
            share/icons/hicolor/scalable/apps/tavrilo-id.svg \
            share/doc/tavrilo-id/copyright \
            share/doc/tavrilo-id/README.data.md \
            share/doc/tavrilo-id/changelog.gz \
            share/man/man1/tavrilo-id.1.gz \
            share/man/man1/tavrilo-search.1.gz; do
  [ -f "$prefix/$file" ] || fail "$file tidak terpasang"
done
[ ! -e "$prefix/bin/quran-uthmani-id.xml" ] || fail "data ikut terpasang di bin/"
gzip -t "$prefix/share/doc/tavrilo-id/changelog.gz" "$prefix"/share/man/man1/*.gz

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.example.TavriloID.desktop"
fi
# The metainfo as installed, with the desktop entry it launches beside it.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net --strict "$prefix" >/dev/null \
    || fail "appstreamcli validate-tree: $(appstreamcli validate-tree --no-net "$prefix" 2>&1)"
fi

# With no data beside the program or in /, the file comes from
# <prefix>/share/tavrilo-id, the packaged resource folder, and its records
# from the cache installed beside it: nothing is written to the user's.
cd /
[ ! -e /quran-uthmani-id.xml ] || fail "/quran-uthmani-id.xml mengganggu uji ini"
export XDG_CACHE_HOME="$prefix/user-cache"
out=$("$prefix/bin/tavrilo-search" rahmat) || fail "tavrilo-search keluar dengan status $?"
[ ! -e "$XDG_CACHE_HOME/tavrilo-id" ] || fail "cache terpasang tidak dipakai"
case "$out" in
  *'Hasil "rahmat": 141 ayat cocok'*) ;;
  *) fail "hasil tak terduga: ${out##*$'\n'}" ;;
esac
