#!/bin/sh
# Makes the wine prefix PREFIX anew, quietly, and waits until wine has written it all: the
# tests then start from a known prefix, never from one an earlier run left.
# Usage: prefixe.sh WINE WINESERVER PREFIX
set -e
wine=$1
wineserver=$2
export WINEPREFIX="$3" WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
# The .NET and HTML engines would be offered for download: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ -d "$WINEPREFIX" ]; then
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
fi
# Its messages (the folder created, the 32-bit loader that a 64-bit wine lacks) say nothing
# the tests need; a failure shows in its status.
"$wine" wineboot -i > /dev/null 2>&1
# A program that crashes gets its backtrace written on its error output at once, and ends:
# wine's box that would ask what to do has no desktop to be shown on, and would hold the test.
"$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    > /dev/null 2>&1
"$wineserver" -w
