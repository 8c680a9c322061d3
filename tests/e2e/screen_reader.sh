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
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd

skip() {
    echo "Dilewati: $*"
    exit $SKIPPED
}

for tool in dbus-daemon dbus-send "$launcher" "$registry" "$python"; do
    command -v "$tool" >/dev/null || skip "$tool tidak ada"
done
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi tidak dapat dimuat oleh $python"

workdir=$(temp_dir)
cd "$workdir"

# has_owner BUS NAME: whether NAME has an owner on BUS ("--session" or an
# address).
has_owner() {
    local bus=$1
    [ "$bus" = --session ] || bus="--bus=$bus"
    dbus-send "$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}

# wait_for_owner BUS NAME SECONDS
wait_for_owner() {
    local deadline=$((SECONDS + $3))
    while [ $SECONDS -lt $deadline ]; do
        has_owner "$1" "$2" && return 0
        sleep 0.05
    done
    return 1
}

export DBUS_SESSION_BUS_ADDRESS="unix:path=$workdir/session_bus"
start_helper "$workdir/session_bus.log" dbus-daemon --session --nofork \
    --address="$DBUS_SESSION_BUS_ADDRESS"
wait_for_owner --session org.freedesktop.DBus 10 || skip "bus sesi D-Bus tidak dapat dimulai"

# The launcher is started here, not by D-Bus activation, so that its pid is
# known; asking for the bus address before it owns its name would activate
# a second one.
start_helper "$workdir/a11y_bus.log" "$launcher" --launch-immediately --a11y=1
wait_for_owner --session org.a11y.Bus 10 || skip "bus aksesibilitas tidak dapat dimulai"
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d '[:space:]')
[ -n "$a11y_bus" ] || skip "alamat bus aksesibilitas tidak diketahui"
start_helper "$workdir/registry.log" "$registry"
wait_for_owner "$a11y_bus" org.a11y.atspi.Registry 10 \
    || skip "registri AT-SPI tidak dapat dimulai"

# Qt 6.4 only checks that the variable is set.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$program" "$workdir/output.txt"
wait_for_window "$MAIN_WINDOW_NAME" 20 >/dev/null

timeout 60 "$python" "$(dirname "$0")/screen_reader_client.py" \
    || fail "klien AT-SPI gagal (status $?)"
