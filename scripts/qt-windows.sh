#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source of qt6-base, once, into the folder given
# (kept and reused by scripts/windows.sh): only the modules Vireloup links (Core, Gui, Widgets,
# Network) and the Windows platform plugin. Debian's host tools (moc, rcc, uic) of the same
# version generate the code, so none is built for Windows.
#   scripts/qt-windows.sh DESTINATION
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$PWD
destination=$1
jobs=${VIRELOUP_JOBS:-$(nproc)}

# The host tools and the source must be of one version: that of the installed qt6-base-dev.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
# apt-get source needs a source index, which a default installation does not list.
if ! grep -rqs -e '^deb-src' -e '^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
        'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        "${sudo[@]}" tee /etc/apt/sources.list.d/vireloup-sources.sources >/dev/null
    "${sudo[@]}" apt-get update -qq
fi

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# dpkg-source warns of a Debian patch that touches one file twice, which is harmless.
(cd "$travail" && apt-get source -qq --download-only "qt6-base=$version" 2>/dev/null &&
    dpkg-source -x --no-check qt6-base_*.dsc source >"$travail/source.log" 2>&1) ||
    { cat "$travail/source.log"; exit 1; }

# Debian's source leaves out wintab.h, which tablet events need; the Windows platform plugin of
# this version does not build without OpenGL, so desktop OpenGL stays on. TLS goes through
# Windows' own Schannel. The image and text libraries are Qt's bundled ones: MinGW has none.
cmake -S "$travail/source" -B "$travail/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$destination" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_schannel=ON -DFEATURE_dbus=OFF -DFEATURE_sql=OFF \
    -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_opengl_desktop=ON -DFEATURE_opengl_dynamic=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql_sqlite=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_accessibility=ON >"$travail/configure.log" 2>&1 ||
    { tail -40 "$travail/configure.log"; exit 1; }
cmake --build "$travail/build" -j"$jobs" >"$travail/build.log" 2>&1 ||
    { grep -m20 -B2 -A8 'error' "$travail/build.log"; exit 1; }
# Put in place whole: a build stopped halfway leaves no Qt that looks complete.
cmake --install "$travail/build" --prefix "$travail/qt" >/dev/null
rm -rf "$destination"
mkdir -p "$(dirname "$destination")"
mv "$travail/qt" "$destination"
