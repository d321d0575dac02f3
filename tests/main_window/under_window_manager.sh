#!/bin/sh
# Runs a test program's window-manager tests on a virtual display with openbox,
# a window manager that frames its windows as a desktop does.
# Usage: under_window_manager.sh [--late] TEST_PROGRAM GTEST_FILTER
# With --late the display has no window manager when the tests start: they
# start openbox themselves, once their window is placed.
set -u
late=""
[ "$1" = "--late" ] && { late=1; shift; }
TEST_PROGRAM="$1"
FILTER="$2"
for tool in Xvfb openbox xprop dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps installs it)"; exit 1; }
done
supp="$(dirname "$0")/../support/lsan.supp"
root=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT

. "$(dirname "$0")/../support/virtual_display.sh"
start_display "$root" 200 1280x900x24
export QT_QPA_PLATFORM=xcb
# Under the sanitizers: what the desktop's libraries keep until the end is theirs.
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
# Each run has a session bus of its own: without one, Qt on X has the D-Bus
# library start a bus and note it in the user's ~/.dbus.

if [ -n "$late" ]; then
    ZELIVORNATA_LATE_WINDOW_MANAGER=openbox dbus-run-session -- "$TEST_PROGRAM" --gtest_filter="$FILTER"
    exit $?
fi
openbox >/dev/null 2>&1 &
wm=$!
# The window manager is ready once it has announced itself on the root window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
ZELIVORNATA_WINDOW_MANAGER=1 dbus-run-session -- "$TEST_PROGRAM" --gtest_filter="$FILTER"
