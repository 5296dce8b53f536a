#!/usr/bin/env bash
# Times clicks on the map and on the profile of the real window from outside (clic_x11), on a
# synthetic track of POINTS points, under an X server of its own with a window manager, as a
# user's desktop shows it. Needs Xvfb and openbox (Debian's xvfb and openbox).
# Usage: bench/clic_fenetre.sh BUILD_FOLDER [POINTS] [CLICKS]
set -euo pipefail
construction=$(realpath "$1")
points=${2:-1000000}
clics=${3:-30}
dossier=$(mktemp -d)
pids=()
fin() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$dossier"
}
trap fin EXIT

numero=$((90 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X$numero" ]; do
    numero=$((numero + 1))
done
Xvfb ":$numero" -screen 0 1600x900x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$numero"
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$numero" ] && break
    sleep 0.05
done
openbox > /dev/null 2>&1 &
pids+=($!)
"$construction/bench/genere_trace" "$dossier/trace.gpx" "$points"
# A copy of the program with settings of its own beside it: the map off, and the window's place
# and last file the bench's.
cp "$construction/windows/vireloup" "$dossier/vireloup"
printf '[CARTE]\nactive=0\n' > "$dossier/vireloup.ini"
export XDG_CACHE_HOME="$dossier/cache"
QT_QPA_PLATFORM=xcb "$dossier/vireloup" -qwindowgeometry 1100x560+20+20 \
    "$dossier/trace.gpx" > "$dossier/vireloup.log" 2>&1 &
pids+=($!)
# The read, the geometry, and the first paints.
for _ in $(seq 600); do
    xdotool search --name "Vireloup" > /dev/null 2>&1 && break
    sleep 0.1
done
sleep $((2 + points / 200000))
"$construction/bench/clic_x11" Vireloup carte "$clics"
"$construction/bench/clic_x11" Vireloup profil "$clics"
