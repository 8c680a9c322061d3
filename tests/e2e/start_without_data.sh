#!/usr/bin/env bash
# Starts a copy of the program that finds no data file anywhere: the window
# opens and the warning box appears.
# Usage: start_without_data.sh PROGRAM
source "$(dirname "$0")/e2e_lib.sh"
program=$1

if [ -e /usr/share/tavrilo-id/quran-uthmani-id.xml ]; then
    echo "Dilewati: /usr/share/tavrilo-id/quran-uthmani-id.xml ada, program selalu menemukannya."
    exit $SKIPPED
fi

# The copy lies in a bin folder of its own, so that no data file lies beside
# it and no packaged resource folder (../share/tavrilo-id) exists either.
root=$(temp_dir)
mkdir "$root/bin"
cp "$program" "$root/bin/tavrilo-id"
cd "$root"
start_program "$root/bin/tavrilo-id" "$root/output.txt"
wait_for_window "$MAIN_WINDOW_NAME" 20 >/dev/null
wait_for_window "$BOX_NAME" 10 >/dev/null
echo "Kotak peringatan muncul."
