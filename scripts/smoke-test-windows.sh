#!/usr/bin/env bash
# Smoke test of the Windows program under Wine, on a virtual X server: the wizard opens
# on the sample's answers with its caption and a client area of 473 x 403 pixels at
# 96 dpi (as Windows reports them to another program), the seven pages are walked with
# Next and then Back by keyboard, and Cancel, answered Yes, ends it with exit code 0.
# Saves a picture of each page (page1.png ... page7.png) and of the Cancel question.
#   scripts/smoke-test-windows.sh [BUILD_FOLDER] [PICTURES_FOLDER]   (build-win64, out/screenshots-windows)
# Uses $WINEPREFIX when set (as scripts/test-windows-gui.sh does), a throw-away one otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-win64}")
pictures=${2:-out/screenshots-windows}
caption="Glimforge - Setup Wizard"
glimforge=$build/src/glimforge.exe
probe=$build/tests/window_probe.exe
for program in "$glimforge" "$probe"; do
  [ -f "$program" ] || { echo "No $program: build it first (scripts/build-windows.sh)." >&2; exit 2; }
done
scripts/install-missing.sh wine windows-window

work=$(mktemp -d)
source scripts/wine-prefix.sh
xvfb=""
# Wine's desktop follows the display of the server's first program: the server runs
# only while the test's display does.
cleanup() {
  end_wine_prefix
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
[ -n "${WINEPREFIX:-}" ] || use_throwaway_wine_prefix "$work"
end_wine_prefix
mkdir -p "$pictures"
pictures=$(realpath "$pictures")

failed=0
fail() { echo "  FAIL: $*"; failed=$((failed + 1)); }
ok() { echo "  ok: $*"; }

# A display of its own, ended with the test.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

# The sample's answers, with an empty package folder beside them as the destination.
cp -r examples "$work/"
sed 's/"destination": ""/"destination": "package"/' examples/night-sky.answers.json >"$work/examples/night-sky.answers.json"
mkdir "$work/examples/package"

wine "$glimforge" "$(winepath -w "$work/examples/night-sky.answers.json")" >"$work/glimforge.log" 2>&1 &
wizard=$!

echo "The window"
if size=$(wine "$probe" "$caption" 60 | tr -d '\r'); then
  if [ "$size" = "473x403 96" ]; then ok "captioned \"$caption\", client area 473 x 403 at 96 dpi"; else fail "client area and dpi: $size, not 473x403 96"; fi
else
  fail "no window captioned \"$caption\""
  kill $wizard 2>/dev/null || true
  exit 1
fi
window=$(xdotool search --sync --onlyvisible --name "^$caption\$" | head -1)
xdotool windowfocus --sync "$window"

# The window's picture once it has stopped changing, saved as NAME.png.
picture() {
  local previous="" current
  for _ in $(seq 40); do
    sleep 0.25
    import -window "$window" "$work/grab.png"
    current=$(md5sum <"$work/grab.png")
    [ "$current" = "$previous" ] && break
    previous=$current
  done
  cp "$work/grab.png" "$pictures/$1.png"
}
# How many pixels two pictures differ in.
differing() { compare -metric AE "$pictures/$1.png" "$2" /dev/null 2>&1 || true; }

echo "Next through the seven pages (Alt+N)"
picture page1
for page in 2 3 4 5 6 7; do
  xdotool key --clearmodifiers alt+n
  picture "page$page"
  pixels=$(differing "page$((page - 1))" "$pictures/page$page.png")
  if [ "$pixels" -gt 1000 ]; then ok "page $page shows ($pixels pixels changed)"; else fail "page $page: Next changed only $pixels pixels"; fi
done
echo "Back to the first page (Alt+B)"
# A page shown again may differ from its first showing (a caret, a focus frame, page 2's
# destination as the full path it was accepted as): it is the page whose first picture
# it is nearest to.
nearest_page() {
  local page best="" fewest=""
  for page in 1 2 3 4 5 6 7; do
    pixels=$(differing "page$page" "$pictures/back.png")
    if [ -z "$fewest" ] || [ "$pixels" -lt "$fewest" ]; then best=$page fewest=$pixels; fi
  done
  echo "$best"
}
for page in 6 5 4 3 2 1; do
  xdotool key --clearmodifiers alt+b
  picture back
  shown=$(nearest_page)
  if [ "$shown" = "$page" ]; then ok "back on page $page"; else fail "Back showed page $shown, not page $page"; fi
done
rm -f "$pictures/back.png"

echo "Cancel (Alt+C), answered Yes (Enter)"
xdotool key --clearmodifiers alt+c
# The question has the wizard's caption: the other window of that name.
question=""
for _ in $(seq 100); do
  question=$(xdotool search --onlyvisible --name "^$caption\$" | grep -v -x "$window" | head -1 || true)
  [ -n "$question" ] && break
  sleep 0.1
done
if [ -n "$question" ]; then
  ok "Cancel asks first"
  sleep 0.5
  import -window root "$pictures/cancel.png"
  xdotool windowfocus --sync "$question"
  xdotool key --clearmodifiers Return
else
  fail "Cancel asked nothing"
fi
for _ in $(seq 100); do kill -0 $wizard 2>/dev/null || break; sleep 0.1; done
if kill -0 $wizard 2>/dev/null; then
  fail "the wizard is still running after Cancel"
  kill $wizard
elif wait $wizard; then
  ok "the wizard ended with exit code 0"
else
  fail "the wizard ended with exit code $?"
fi

echo "Pictures in $pictures/"
[ "$failed" -eq 0 ] || { echo "$failed check(s) failed"; cat "$work/glimforge.log"; exit 1; }
echo "Smoke test passed"
