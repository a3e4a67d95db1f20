#!/usr/bin/env bash
# Builds the whole program for Windows with MinGW-w64, the static Qt of
# scripts/build-qt-windows.sh (built first when its cache is cold, most of an hour):
# glimforge.exe with its application folder beside it, and the tests.
#   GLIMFORGE_WIN64_BUILD       build folder (default build-win64)
#   GLIMFORGE_WINDOWS_PREFIXES  further Windows libraries' prefixes, separated by ';'
#   GLIMFORGE_JOBS              compiler jobs (default: scripts/compiler-jobs.sh)
# Further arguments go to CMake's configure step. Prints the time it took.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

scripts/install-missing.sh windows qt-windows wine windows-console

# Built once into a cache outside the repository; the second call only names the prefix.
scripts/build-qt-windows.sh
qt=$(scripts/build-qt-windows.sh | tail -1)
prefixes="$qt${GLIMFORGE_WINDOWS_PREFIXES:+;$GLIMFORGE_WINDOWS_PREFIXES}"

build=${GLIMFORGE_WIN64_BUILD:-build-win64}
# Qt's tools (moc, rcc, uic) are the build machine's own, of the same version (the preset's QT_HOST_PATH).
cmake --preset windows -B "$build" -DGLIMFORGE_WINDOWS_PREFIXES="$prefixes" "$@"
nice cmake --build "$build" -j "$(scripts/compiler-jobs.sh)"
echo "Built for Windows in $build/ in $(($(date +%s) - started)) s: $build/src/glimforge.exe"
