#!/usr/bin/env bash
# Builds the Qt-free core and its tests, and the screen saver's programs (runtime/) with
# the tests of their logic, as Windows programs with MinGW-w64 and runs the tests under
# Wine, in a throw-away Wine prefix; no Qt is needed (the whole program:
# scripts/test-windows-gui.sh). Build folder: build-windows/ (or $GLIMFORGE_WINDOWS_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh g++-mingw-w64-x86-64 wine wine64 python3-pyte googletest nlohmann-json3-dev cmake ninja-build

build=${GLIMFORGE_WINDOWS_BUILD:-build-windows}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.toolchain.cmake" -DGLIMFORGE_CORE_ONLY=ON
nice cmake --build "$build" -j "$(scripts/compiler-jobs.sh)"

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
wineboot --init >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure
