#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds the core and its
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and once more under
# ThreadSanitizer (a long track is written by two threads), and runs them; and last builds the
# core, vireloup-cli and their tests for Windows and runs them under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitizers -DCMAKE_BUILD_TYPE=Debug -DVIRELOUP_GUI=OFF \
    -DVIRELOUP_VERIFICATIONS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all \
                       -fno-omit-frame-pointer"
cmake --build build-sanitizers -j"$jobs"
ctest --test-dir build-sanitizers --output-on-failure -j"$jobs"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRELOUP_GUI=OFF \
    -DVIRELOUP_VERIFICATIONS=OFF -DCMAKE_CXX_FLAGS="-fsanitize=thread" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
cmake --build build-tsan -j"$jobs"
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure -j"$jobs"

# The Windows build's wine prefix is made anew for each run of this command. The tests are
# asked for: a build folder made when a cross build left them out keeps that choice, and its
# ctest would find no test and pass.
rm -rf build-win/wine
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVIRELOUP_GUI=OFF -DVIRELOUP_TESTS=ON
cmake --build build-win -j"$jobs"
ctest --test-dir build-win --output-on-failure --no-tests=error -j"$jobs"
