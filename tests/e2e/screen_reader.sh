#!/usr/bin/env bash
# Reads and drives the window as a screen reader does, through AT-SPI: a
# private D-Bus session with its own accessibility bus and registry, Qt's
# bridge switched on, and a pyatspi client (screen_reader_client.py) that
# reads every control's name, sets the query, presses CARI and reads the
# statistics line.
# Usage: screen_reader.sh PROGRAM
source "$(dirname "$0")/e2e_lib.sh"
program=$1
# Debian's own Python: another python3 may come first on PATH and lack pyatspi.
python=/usr/bin/python3

workdir=$(temp_dir)
cd "$workdir"

start_accessibility_bus
start_program "$program" "$workdir/output.txt"
wait_for_window "$MAIN_WINDOW_NAME" 20 >/dev/null

timeout 60 "$python" "$E2E_DIR/screen_reader_client.py" \
    || fail "klien AT-SPI gagal (status $?)"
