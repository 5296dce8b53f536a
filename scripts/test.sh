#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds the core and its
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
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
