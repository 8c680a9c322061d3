# Shared steps of the end-to-end tests. Each test runs inside its own
# `xvfb-run -a`, so DISPLAY names a fresh X server without a window manager.

set -euo pipefail

# ctest reads this exit status as "skipped".
readonly SKIPPED=77

e2e_temp_dirs=()
e2e_program_pid=""
# Background helpers (buses, daemons), stopped with their children at exit.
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
    if [ -n "$e2e_program_pid" ] && kill -0 "$e2e_program_pid" 2>/dev/null; then
        kill "$e2e_program_pid" 2>/dev/null || true
        wait "$e2e_program_pid" 2>/dev/null || true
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

# start_helper OUTPUT_FILE COMMAND...: starts a helper in the background,
# its output going to OUTPUT_FILE; it is stopped when the test ends.
start_helper() {
    local output=$1
    shift
    "$@" >"$output" 2>&1 &
    e2e_helper_pids+=($!)
}

# start_program BINARY OUTPUT_FILE: starts the program in the background,
# its standard output and error going to OUTPUT_FILE.
start_program() {
    "$1" >"$2" 2>&1 &
    e2e_program_pid=$!
}

# wait_for_window REGEX SECONDS: prints the id of the first window whose
# name matches, or fails once SECONDS have passed.
wait_for_window() {
    local name=$1 seconds=$2 id
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        if ! kill -0 "$e2e_program_pid" 2>/dev/null; then
            fail "program ended before a window named '$name' appeared"
        fi
        id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no window named '$name' within $seconds s"
}

# The message boxes are titled exactly "Tavrilo ID"; the main window's title
# carries the version as well.
readonly BOX_NAME='^Tavrilo ID$'
readonly MAIN_WINDOW_NAME='^Tavrilo ID v1\.0\.0$'

box_is_shown() {
    [ -n "$(xdotool search --onlyvisible --name "$BOX_NAME" 2>/dev/null || true)" ]
}
