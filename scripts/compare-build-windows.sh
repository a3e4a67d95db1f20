#!/usr/bin/env bash
# The package that glimforge.exe --build writes under Wine is byte for byte the one the
# Linux build writes for the same answers (the sample's): the same files, the same bytes,
# and the same lines on the console but for the package folder's separator.
#   scripts/compare-build-windows.sh [BUILD_FOLDER] [LINUX_GLIMFORGE]   (build-win64, build/src/glimforge)
# Uses $WINEPREFIX when set (as scripts/test-windows-gui.sh does), a throw-away one otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=$(realpath "${1:-build-win64}")/src/glimforge.exe
linux=$(realpath "${2:-build/src/glimforge}")
[ -f "$windows" ] || { echo "No $windows: build it first (scripts/build-windows.sh)." >&2; exit 2; }
[ -x "$linux" ] || { echo "No $linux: build it first (scripts/build.sh)." >&2; exit 2; }
scripts/install-missing.sh wine

work=$(mktemp -d)
source scripts/wine-prefix.sh
trap 'end_throwaway_wine_prefix; rm -rf "$work"' EXIT
use_given_or_throwaway_wine_prefix "$work"

answers=$PWD/examples/night-sky.answers.json
# Each build makes its package folder, as it would on an author's disk, in a folder that is there.
mkdir "$work/linux" "$work/windows"
"$linux" --build "$answers" --dest "$work/linux/Night Sky" >"$work/linux.out" 2>"$work/linux.err" ||
  { echo "  FAIL: the Linux build to compare with: $(cat "$work/linux.err")"; exit 1; }
set +e
wine "$windows" --build "$(winepath -w "$answers")" --dest "$(winepath -w "$work/windows/Night Sky")" \
  >"$work/windows.out" 2>"$work/windows.err"
rc=$?
set -e

failed=0
fail() { echo "  FAIL: $*"; failed=$((failed + 1)); }
ok() { echo "  ok: $*"; }

if [ $rc -eq 0 ]; then ok "glimforge.exe --build exit code 0"; else fail "glimforge.exe --build exit code $rc"; cat "$work/windows.err"; fi
if diff <(cd "$work/linux" && find . | sort) <(cd "$work/windows" && find . | sort); then
  ok "the same $(cd "$work/linux" && find . -type f | wc -l) files under the same names"
else
  fail "the packages hold different files"
fi
if diff -r "$work/linux" "$work/windows" >/dev/null; then ok "every file the same byte for byte"; else fail "files differ: $(diff -rq "$work/linux" "$work/windows" | head -5)"; fi
# The console lines name the package folder: the Windows one with its drive and backslashes.
normalised() { # FILE PACKAGE_FOLDER
  tr -d '\r' <"$1" | sed "s|$(printf '%s' "$2" | sed 's/[\\.|*[]/\\&/g')|PACKAGE|g"
}
windows_folder="$(winepath -w "$work/windows/Night Sky")\\"
for stream in out err; do
  if diff <(normalised "$work/linux.$stream" "$work/linux/Night Sky/") <(normalised "$work/windows.$stream" "$windows_folder"); then
    ok "the same lines on standard $stream, the package folder aside"
  else
    fail "the lines on standard $stream differ"
  fi
done

[ "$failed" -eq 0 ] || { echo "$failed check(s) failed"; exit 1; }
echo "The Windows build's package is the Linux build's, byte for byte"
