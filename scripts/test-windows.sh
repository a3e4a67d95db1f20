#!/usr/bin/env bash
# Builds the Qt-free core and its tests, and the screen saver's programs (runtime/) with
# the tests of their logic, as Windows programs with MinGW-w64 and runs the tests under
# Wine, in a throw-away Wine prefix; no Qt is needed (the whole program:
# scripts/test-windows-gui.sh). Build folder: build-windows/ (or $GLIMFORGE_WINDOWS_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh windows wine windows-console

build=${GLIMFORGE_WINDOWS_BUILD:-build-windows}
cmake --preset windows-core -B "$build"
nice cmake --build "$build" -j "$(scripts/compiler-jobs.sh)"

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
wineboot --init >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure
