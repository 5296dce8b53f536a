#!/bin/sh
# Runs a Windows program of the build under wine: the tests' emulator. Each build folder has a
# wine prefix of its own (made by prefixe.sh before the tests), and the compiler's runtime
# libraries are found in the folders where the compiler keeps them.
# Usage: lance.sh WINE PREFIX DLL_FOLDERS PROGRAM [ARGUMENT...]
# DLL_FOLDERS are Unix paths separated by ":", as in PATH.
set -e
wine=$1
export WINEPREFIX="$2"
# As Windows paths on wine's Z: drive, which is the whole Unix tree, separated by ";".
WINEPATH=$(printf '%s' "$3" | sed 's|:/|;Z:/|g; s|^|Z:|; s|/|\\|g')
export WINEPATH
shift 3
# Wine's own traces would mix with the outputs the tests compare, and a console program needs
# no display: none of its windows may open on the desktop of whoever runs the tests.
export WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
exec "$wine" "$@"
