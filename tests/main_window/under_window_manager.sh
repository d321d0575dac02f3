#!/bin/sh
# Runs a test program's window-manager tests on a virtual display with openbox,
# a window manager that frames its windows as a desktop does.
# Usage: under_window_manager.sh TEST_PROGRAM GTEST_FILTER
set -u
for tool in Xvfb openbox xprop dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps installs it)"; exit 1; }
done
supp="$(dirname "$0")/../support/lsan.supp"

# One run on a display and window manager of its own.
run() {
    display=$(( 200 + ($$ + $1) % 700 ))
    Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
    DISPLAY=":$display" openbox >/dev/null 2>&1 &
    wm=$!
    # The window manager is ready once it has announced itself on the root window.
    for _ in $(seq 200); do
        DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    # Under the sanitizers: what the desktop's libraries keep until the end is theirs.
    # A session bus of its own: without one, Qt on X has the D-Bus library
    # start a bus and note it in the user's ~/.dbus.
    LSAN_OPTIONS="suppressions=$supp:print_suppressions=0" \
        DISPLAY=":$display" QT_QPA_PLATFORM=xcb ZELIVORNATA_WINDOW_MANAGER=1 \
        dbus-run-session -- "$TEST_PROGRAM" --gtest_filter="$FILTER"
    status=$?
    kill "$wm" "$xvfb" 2>/dev/null
    wait "$wm" "$xvfb" 2>/dev/null
    return $status
}

TEST_PROGRAM="$1"
FILTER="$2"
# A window manager started on a busy machine now and then never frames the
# first window it meets; a second display and window manager settle that.
run 0 && exit 0
echo "again, on a new display and window manager"
run 1
