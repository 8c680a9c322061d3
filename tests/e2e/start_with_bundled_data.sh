#!/usr/bin/env bash
# Starts the built program from a working directory without a data file: the
# data file beside the program is found, the window opens and no box appears.
# Usage: start_with_bundled_data.sh PROGRAM SCREENSHOT
source "$(dirname "$0")/e2e_lib.sh"
program=$1
screenshot=$2

start_accessibility_bus
workdir=$(temp_dir)
output="$workdir/output.txt"
cd "$workdir"
start_program "$program" "$output"
wait_for_window "$MAIN_WINDOW_NAME" 20 >/dev/null

# A box of the start-up load would come before the ready text, and a failed
# load leaves the statistics line empty; so once the text is there, the load
# is over and any box it raised is already mapped.
ready=$(wait_for_label "$READY_TEXT" 20)
if box_is_shown; then
    fail "a message box appeared although the bundled data lies beside the program"
fi
import -window root "$screenshot" || fail "no screenshot taken"
[ -s "$screenshot" ] || fail "empty screenshot"
if [ -s "$output" ]; then
    fail "the program wrote to its console: $(head -c 500 "$output")"
fi
echo "Jendela terbuka tanpa kotak pesan ($ready); tangkapan layar: $screenshot"
