#!/bin/sh
# Starts (debut) or ends (fin) the wine session of the tests in the prefix PREFIX: its server
# and wine's own services stay up from the first test to the last.
# Usage: session.sh WINE WINESERVER PREFIX debut|fin
set -e
wine=$1
wineserver=$2
export WINEPREFIX="$3" WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
case $4 in
debut)
    # A server left by the tests' discovery, not persistent, goes first.
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    # Wine starts its services (the one that tells the drives of paths among them) when a
    # program first needs them, and they keep that program's outputs open: CTest would wait
    # for that test until the session ends. Started here, with outputs of their own; and a
    # server that quit after a pause between tests would race the next program that starts.
    "$wineserver" -p < /dev/null > /dev/null 2>&1
    "$wine" sc query < /dev/null > /dev/null 2>&1 || true # asked for its side, not its answer
    ;;
fin)
    "$wineserver" -k
    ;;
esac
