#!/usr/bin/env bash
# Starts the program where no window can be opened: it says why in one line
# on the error output and ends with status 1, instead of aborting silently.
# Usage: start_without_display.sh PROGRAM
set -u
program=$1
failed=0

# expect_one_line NAME START REASON -- COMMAND...
expect_one_line() {
    local name=$1 start=$2 reason=$3
    shift 4
    local errors status
    errors=$(mktemp)
    timeout 30 "$@" >/dev/null 2>"$errors"
    status=$?
    local lines
    lines=$(wc -l <"$errors")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$start" "$errors" ||
        ! grep -qF -- "$reason" "$errors"; then
        echo "$name: status $status, $lines lines:"
        cat "$errors"
        failed=1
    else
        echo "$name: $(cat "$errors")"
    fi
    rm -f "$errors"
}

expect_one_line "no display" "tavrilo-id: jendela Tavrilo ID tidak dapat dibuka" \
    "could not connect to display" -- \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
expect_one_line "unknown platform" "tavrilo-id: Tavrilo ID tidak dapat berjalan: " \
    "no Qt platform plugin could be initialized" -- \
    env QT_QPA_PLATFORM=tidak-ada "$program"
exit $failed
