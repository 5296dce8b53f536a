#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Vireloup need, and those named as
# arguments (scripts/windows.sh adds its own), only those missing.
#   scripts/install-deps.sh [PACKAGE...]
set -euo pipefail

# librsvg2-bin draws the window's icon, desktop-file-utils checks the desktop entry, dpkg-dev
# computes the package's dependencies, clang-format and clang-tidy check the sources, zlib
# bounds the decoding of map tiles, bindfs (with fuse) gives the tests a folder without unnamed
# files; MinGW-w64 builds the core and its tests for Windows, with GoogleTest from its sources,
# and wine runs them; gettext compiles and checks the catalogues of translations (po/),
# appstream checks the software centres' entry.
paquets=(g++ cmake make libgtest-dev qt6-base-dev qt6-translations-l10n libgl-dev librsvg2-bin
         desktop-file-utils dpkg-dev clang-format clang-tidy zlib1g-dev bindfs fuse
         g++-mingw-w64-x86-64-posix googletest wine wine64 gettext appstream "$@")
manquants=()
for paquet in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
        manquants+=("$paquet")
    fi
done
if [ ${#manquants[@]} -eq 0 ]; then
    exit 0
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${manquants[@]}"
