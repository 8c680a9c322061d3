# Shared steps of the end-to-end tests. Each test runs inside its own
# `xvfb-run -a`, so DISPLAY names a fresh X server without a window manager.
# The tests wait for what they check, each wait with a deadline, and never
# for a fixed time.

set -euo pipefail

# ctest reads this exit status as "skipped".
readonly SKIPPED=77

# This folder, also after a test has changed its working directory.
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly E2E_DIR

e2e_temp_dirs=()
e2e_program_pid=""
e2e_helper_pids=()

# is_running PID: a zombie has ended, though `kill -0` still finds it.
is_running() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# process_tree PID: PID and all its descendants, parents first.
process_tree() {
    local child
    echo "$1"
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        process_tree "$child"
    done
}

# stop_process PID: SIGTERM, then SIGKILL if it still runs after 3 s.
stop_process() {
    local deadline=$((SECONDS + 3))
    kill "$1" 2>/dev/null || true
    while is_running "$1" && [ $SECONDS -lt $deadline ]; do
        sleep 0.05
    done
    if is_running "$1"; then
        kill -9 "$1" 2>/dev/null || true
    fi
    wait "$1" 2>/dev/null || true
}

e2e_cleanup() {
    if [ -n "$e2e_program_pid" ]; then
        stop_process "$e2e_program_pid"
    fi
    # Whole trees, gathered before any of them is stopped, and stopped from
    # the leaves up: a child whose parent went first would pass to init, out
    # of sight, and its parent could no longer reap it.
    local tree=() index
    for ((index = ${#e2e_helper_pids[@]} - 1; index >= 0; index--)); do
        mapfile -t -O ${#tree[@]} tree < <(process_tree "${e2e_helper_pids[index]}")
    done
    for ((index = ${#tree[@]} - 1; index >= 0; index--)); do
        stop_process "${tree[index]}"
    done
    if [ ${#e2e_temp_dirs[@]} -gt 0 ]; then
        rm -rf "${e2e_temp_dirs[@]}"
    fi
}
trap e2e_cleanup EXIT

fail() {
    echo "GAGAL: $*" >&2
    exit 1
}

# A new empty folder, removed when the test ends.
temp_dir() {
    local dir
    dir=$(mktemp -d)
    e2e_temp_dirs+=("$dir")
    echo "$dir"
}

# Qt wants a private runtime folder; the default one may not exist.
XDG_RUNTIME_DIR=$(temp_dir)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
# Copies of files written over by an export, and their reports at start-up,
# stay in the test's own state folder, never the user's.
XDG_STATE_HOME=$(temp_dir)
export XDG_STATE_HOME
# The program remembers its settings between runs: a test starts from none
# and never touches the user's.
XDG_CONFIG_HOME=$(temp_dir)
export XDG_CONFIG_HOME
# ... and the caches of the data files it loads go to the test's own folder.
XDG_CACHE_HOME=$(temp_dir)
export XDG_CACHE_HOME

program_is_running() {
    [ -n "$e2e_program_pid" ] && is_running "$e2e_program_pid"
}

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it
# succeeds; fails, naming WHAT, once SECONDS have passed or when the program
# has ended.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if [ -n "$e2e_program_pid" ] && ! program_is_running; then
            fail "program ended before $what"
        fi
        [ $SECONDS -lt $deadline ] || fail "no $what within $seconds s"
        sleep 0.1
    done
}

# A private session bus with the accessibility bus on it, so that the tests
# can read the window's labels as a screen reader does (label_text.py).
start_accessibility_bus() {
    local logs address_file
    logs=$(temp_dir)
    address_file="$logs/address"
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" 2>"$logs/dbus.log" &
    e2e_helper_pids+=($!)
    wait_until 10 "session bus" test -s "$address_file"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$logs/launcher.log" 2>&1 &
    e2e_helper_pids+=($!)
    # Asking for the bus's address before it has an owner would make D-Bus
    # start a second launcher.
    wait_until 10 "accessibility bus" accessibility_bus_has_owner
    /usr/libexec/at-spi2-registryd >"$logs/registry.log" 2>&1 &
    e2e_helper_pids+=($!)
    # Qt 6.4 only checks that this is set.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

accessibility_bus_has_owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetNameOwner string:org.a11y.Bus >/dev/null 2>&1
}

# start_program BINARY OUTPUT_FILE: starts the program in the background,
# its standard output and error going to OUTPUT_FILE.
start_program() {
    "$1" >"$2" 2>&1 &
    e2e_program_pid=$!
}

window_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# wait_for_window REGEX SECONDS: prints the id of the first mapped window
# whose name matches, or fails once SECONDS have passed.
wait_for_window() {
    wait_until "$2" "window named '$1'" window_named_exists "$1"
    window_named "$1"
}

window_named_exists() {
    [ -n "$(window_named "$1")" ]
}

# wait_for_label REGEX SECONDS: prints the text of the first label of the
# program's window that matches, or fails once SECONDS have passed.
wait_for_label() {
    /usr/bin/python3 "$E2E_DIR/label_text.py" \
        "$e2e_program_pid" "$1" "$2" || fail "no label matching '$1' within $2 s"
}

# The start-up load is over once the statistics line shows its ready text;
# a failed load would have left it empty.
readonly READY_TEXT='^Siap mencari pada [0-9,]+ ayat\. Masukkan kata atau frasa\.$'

# The message boxes are titled exactly "Tavrilo ID"; the main window's title
# carries the version as well.
readonly BOX_NAME='^Tavrilo ID$'
readonly MAIN_WINDOW_NAME='^Tavrilo ID v1\.0\.0$'

box_is_shown() {
    window_named_exists "$BOX_NAME"
}
