#!/usr/bin/env bash
# Builds Vireloup for 64-bit Windows on Debian 12 and checks it under wine: installs what is
# missing, builds Qt for Windows once (kept in ~/.cache/vireloup), builds vireloup.exe and
# vireloup-cli.exe, runs the core's tests under wine, starts the window under wine in Xvfb on a
# track over a map served from the loopback and checks what it draws and writes, and makes the
# portable zip and the installer in build-windows/distribution/.
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$PWD
jobs=${VIRELOUP_JOBS:-$(nproc)}

scripts/install-deps.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 nsis icoutils \
    ninja-build xvfb openbox imagemagick xdotool zip python3

qt=${VIRELOUP_QT_WINDOWS:-$HOME/.cache/vireloup/qt-6.4.2-mingw}
if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "Building Qt for Windows into $qt (once)"
    scripts/qt-windows.sh "$qt"
fi

build=$racine/build-windows
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$racine/cmake/mingw-w64.cmake" \
    -DVIRELOUP_TESTS=OFF -DZLIB_USE_STATIC_LIBS=ON >/dev/null
cmake --build "$build" -j"$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# The portable copy: the programs, the libraries they load and Qt's plugins beside them, as
# Qt looks for them without a qt.conf.
distribution=$build/distribution
portable=$distribution/vireloup-$version-windows
rm -rf "$distribution"
mkdir -p "$portable"/{platforms,styles,tls,imageformats,translations}
cp "$build/windows/vireloup.exe" "$build/cli/vireloup-cli.exe" "$portable/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Network; do
    cp "$qt/bin/$dll.dll" "$portable/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$portable/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$portable/styles/"
cp "$qt/plugins/tls/qschannelbackend.dll" "$portable/tls/"
cp "$qt/plugins/imageformats/qjpeg.dll" "$portable/imageformats/"
cp /usr/share/qt6/translations/qtbase_fr.qm "$portable/translations/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")" "$portable/"
done
x86_64-w64-mingw32-strip "$portable"/*.exe "$portable"/*.dll "$portable"/*/*.dll

# Wine's own prefix for these checks, in the build folder: its first start takes about 30 s.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8
wine=/usr/lib/wine/wine64
"$wine" wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver -w
travail=$(mktemp -d)
fin() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$travail"
}
trap fin EXIT

echo "The core's tests under wine"
# The tests are asked for: a build folder made when a cross build left them out keeps that
# choice, and its ctest would find no test and pass.
cmake -S . -B "$racine/build-win" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DVIRELOUP_GUI=OFF -DVIRELOUP_TESTS=ON >/dev/null
cmake --build "$racine/build-win" -j"$jobs"
ctest --test-dir "$racine/build-win" --output-on-failure --no-tests=error -j"$jobs"

echo "The window under wine (screenshots in $build/captures)"
tests/distribution/fenetre_wine.sh "$portable" "$build/captures"

echo "Packages"
(cd "$distribution" && zip -qr "vireloup-$version-windows.zip" "vireloup-$version-windows")
# The uninstaller's list: each file of the portable copy, then its folders, deepest first.
(
    cd "$portable"
    find . -type f | sort | sed 's|^\./\(.*\)|Delete "$INSTDIR\\\1"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./\(.*\)|RMDir "$INSTDIR\\\1"|'
) | tr / '\\' >"$travail/retraits.nsh"
makensis -V2 -DVERSION="$version" -DPORTABLE="$portable" -DICONE="$build/windows/vireloup.ico" \
    -DRETRAITS="$travail/retraits.nsh" -DSORTIE="$distribution/vireloup-$version-setup.exe" \
    desktop/windows/vireloup.nsi >/dev/null

echo "The installer under wine"
tests/distribution/installateur_wine.sh "$distribution/vireloup-$version-setup.exe" "$qt/plugins"

echo "Made in $distribution:"
ls -s --block-size=K "$distribution"/*.zip "$distribution"/*.exe
