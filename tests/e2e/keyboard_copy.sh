#!/usr/bin/env bash
# Searches and copies as a keyboard user would, then reads the citation back
# from the clipboard with another program while the window runs.
# Usage: keyboard_copy.sh PROGRAM SCREENSHOT
# SCREENSHOT receives the window as it shows the results of the search.
source "$(dirname "$0")/e2e_lib.sh"
program=$1
screenshot=$2

start_accessibility_bus
workdir=$(temp_dir)
cd "$workdir"
start_program "$program" "$workdir/output.txt"
window=$(wait_for_window "$MAIN_WINDOW_NAME" 20)
# The start-up load ends by giving the query entry the keyboard focus.
wait_for_label "$READY_TEXT" 20 >/dev/null
box_is_shown && fail "unexpected message box"
xdotool windowfocus --sync "$window"

xdotool type --delay 30 rahmat
xdotool key Return
statistics=$(wait_for_label '^Hasil "rahmat": [0-9,]+ ayat cocok' 20)
import -window root "$screenshot" || fail "no screenshot taken"
# From the query entry: CARI, RESET, the field, mode and sura choosers, the
# check box, the juz chooser, the one link of the suggestion line (every form
# of rahmat finds one verse more: "Semua bentuk kata: 142 ayat"), the tabs
# above the results, the results table, then "Salin Ayat + Terjemahan".
for _ in 1 2 3 4 5 6 7 8 9 10 11; do
    xdotool key Tab
done
xdotool key space

clipboard_holds_citation() {
    citation=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [[ $citation == QS\ * ]]
}
citation=""
wait_until 10 "citation on the clipboard" clipboard_holds_citation
echo "$statistics"
echo "Kutipan di clipboard: $(head -n 1 <<<"$citation")"
