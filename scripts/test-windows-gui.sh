#!/usr/bin/env bash
# The whole Windows program, built and verified under Wine (what CI runs after ./test.sh):
#  1. builds Qt for Windows when its cache is cold, then glimforge.exe and its tests
#     (scripts/build-windows.sh);
#  2. in one throw-away Wine prefix: the core and window tests (ctest, offscreen), the
#     smoke test of the wizard window on a virtual display (scripts/smoke-test-windows.sh,
#     pictures in out/screenshots-windows/), --build against the Linux build, byte
#     for byte (scripts/compare-build-windows.sh), and --check and --build typed at a
#     command prompt (scripts/test-console-windows.sh);
#  3. makes out/glimforge-windows-x64.zip (scripts/package-windows.sh).
# Runs every stage, names the ones that failed and exits non-zero when one did. The Linux
# build (build/, or $GLIMFORGE_BUILD) is made first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
build=${GLIMFORGE_WIN64_BUILD:-build-win64}
linux=${GLIMFORGE_BUILD:-build}/src/glimforge

[ -x "$linux" ] || CMAKE_BUILD_PARALLEL_LEVEL=$(scripts/compiler-jobs.sh) nice scripts/build.sh
scripts/build-windows.sh

work=$(mktemp -d)
source scripts/wine-prefix.sh
trap 'end_wine_prefix; rm -rf "$work"' EXIT
use_throwaway_wine_prefix "$work"

failures=()
stage() { # NAME COMMAND...
  local name=$1
  shift
  echo "== $name"
  "$@" || failures+=("$name")
}
stage "Core and window tests under Wine" ctest --test-dir "$build" --output-on-failure -j 2
stage "Smoke test of the wizard window" scripts/smoke-test-windows.sh "$build" out/screenshots-windows
stage "--build against the Linux build" scripts/compare-build-windows.sh "$build" "$linux"
stage "--check and --build at a command prompt" scripts/test-console-windows.sh "$build" "$linux"
stage "The zip" scripts/package-windows.sh "$build"

echo "Windows build and tests took $(($(date +%s) - started)) s"
if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failures[@]}"
  exit 1
fi
echo "All passed"
