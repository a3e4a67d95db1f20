#!/usr/bin/env bash
# End-to-end test of the screen saver's own programs under Wine, on a virtual display, in
# a throw-away Wine prefix: builds three packages with the Linux glimforge (the sample, the
# sample named "Étoilé Noël", and "Quiet Sky", which closes on a key press and on the page's
# request only), installs them with Setup.exe /S /SETSAVER, and drives the installed screen
# savers as Windows and a user
# would, with the diagnostic engine (GLIMVANE_ENGINE=diagnostic) but for the WebBrowser
# check: /s full screen and its closing options, the closing control's test client, /p in
# a window of another program, /c and the About window, the failures, the WebBrowser engine
# as far as Wine has one; then uninstalls them and compares every file of drive C: and the
# registry with the state before. Pictures go to out/screensaver-windows/. Prints the
# figures (sizes, the time to the first painted frame).
#   scripts/test-screensaver-windows.sh [GLIMFORGE]   (or GLIMFORGE=...; default build/src/glimforge)
# The build beside GLIMFORGE must hold setupkit/ with the setup program and the three
# programs, and the helper programs in runtime/windows/tools/ (both made by the build).
set -euo pipefail
cd "$(dirname "$0")/.."

glimforge=$(realpath "${1:-${GLIMFORGE:-build/src/glimforge}}")
appfolder=$(dirname "$glimforge")
tools=$(dirname "$appfolder")/runtime/windows/tools
[ -x "$glimforge" ] || { echo "No glimforge program at $glimforge: build it first (scripts/build.sh)." >&2; exit 2; }
for file in setupkit/Setup.xxx setupkit/Glimvane.sss setupkit/GlimvaneRuntime.sss setupkit/qmkinetx.sss; do
  [ -f "$appfolder/$file" ] || { echo "No $file beside $glimforge: build it (needs nsis and MinGW-w64)." >&2; exit 2; }
done
for tool in saver_probe.exe close_client.exe; do
  [ -f "$tools/$tool" ] || { echo "No $tools/$tool: build it (scripts/build.sh)." >&2; exit 2; }
done
scripts/install-missing.sh wine windows-window

pictures=out/screensaver-windows
mkdir -p "$pictures"
pictures=$(realpath "$pictures")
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
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") LANG=C.UTF-8 LC_ALL=C.UTF-8
use_throwaway_wine_prefix "$work"
drive_c=$WINEPREFIX/drive_c
system32=$drive_c/windows/system32

passed=0
failed=0
failures=()
figures=()
fail() { echo "  FAIL: $*"; failed=$((failed + 1)); failures+=("$case_name: $*"); }
ok() { echo "  ok: $*"; passed=$((passed + 1)); }
check() { if eval "$1"; then ok "$2"; else fail "$2"; fi; }
begin() { case_name=$1; echo "== $1"; }

source scripts/wine-state.sh
probe() { wine "$tools/saver_probe.exe" "$@" | tr -d '\r'; }
field() { sed -n "s/^$1 //p" <<<"$2"; }  # the rest of the probe's line that starts with the word

# The screen saver NAME with ARGUMENTS, started as Windows starts it, in the background.
start_saver() { # NAME ARGUMENTS...
  local name=$1
  shift
  wine "C:\\windows\\system32\\$name.scr" "$@" >"$work/saver.out" 2>&1 &
  saver=$!
}
# Sets $rc to the screen saver's exit code once it ends within SECONDS, else to "running".
wait_saver() { # SECONDS
  local tenths=$(($1 * 10))
  while [ $tenths -gt 0 ] && kill -0 "$saver" 2>/dev/null; do sleep 0.1; tenths=$((tenths - 1)); done
  if kill -0 "$saver" 2>/dev/null; then rc=running; else set +e; wait "$saver"; rc=$?; set -e; fi
}
# Ends a screen saver that a check left running, with a key press (every package here
# closes on one).
stop_saver() {
  [ "$rc" = running ] || return 0
  xdotool key --clearmodifiers Escape
  wait_saver 5
  [ "$rc" != running ] || { kill "$saver"; wait "$saver" 2>/dev/null || true; }
}
# The full-screen window within SECONDS; its facts in $window, its picture saved as NAME.png.
screen_shows() { # SECONDS PICTURE
  window=$(probe window GlimvaneScreen "$1") || return 1
  import -window root "$pictures/$2.png"
}

# --- The packages ----------------------------------------------------------------------
begin packages
cp -r examples "$work/"
answers=$work/examples/night-sky.answers.json
sed -e 's/"name": "Night Sky"/"name": "Quiet Sky"/' -e 's/"closeOnMouseMove": true/"closeOnMouseMove": false/' \
  -e 's/"closeOnMouseClick": true/"closeOnMouseClick": false/' -e 's/"closeOnPageRequest": false/"closeOnPageRequest": true/' \
  "$answers" >"$work/examples/quiet-sky.answers.json"
sed 's/"name": "Night Sky"/"name": "Étoilé Noël"/' "$answers" >"$work/examples/accents.answers.json"
mkdir -p "$work/packages"
names=("Night Sky" "Étoilé Noël" "Quiet Sky")
for package in "Night Sky:$answers" "Étoilé Noël:$work/examples/accents.answers.json" \
  "Quiet Sky:$work/examples/quiet-sky.answers.json"; do
  "$glimforge" --build "${package#*:}" --dest "$work/packages/${package%%:*}" >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; fail "glimforge --build ${package%%:*}"; exit 1; }
done
check 'cmp -s "$work/packages/Night Sky/Night Sky.sc_" "$appfolder/setupkit/Glimvane.sss"' "the package carries the host as Night Sky.sc_"
take_baseline

for name in "${names[@]}"; do
  set +e
  wine "$work/packages/$name/Setup.exe" /S /SETSAVER >/dev/null 2>"$work/setup.err"
  rc=$?
  set -e
  check '[ $rc -eq 0 ]' "$name: Setup.exe /S /SETSAVER exit code 0 (got $rc)"
  check '! grep -q -i "stand-in\|not a Windows program\|not registered" "$work/setup.err"' "$name: no warning, every file registered"
  check '[ "$(reg_value "HKLM\Software\Glimvane\Screen Savers" "$name.scr")" = "\"C:\\\\Program Files\\\\$name\"" ]' \
    "$name: the install folder is recorded for $name.scr"
  check '[ "$(reg_value "HKLM\Software\Microsoft\Internet Explorer\Main\FeatureControl\FEATURE_BROWSER_EMULATION" "$name.scr")" = "dword:00002af9" ]' \
    "$name: the newest document mode (11001) for $name.scr"
done
check '[ "$(reg_value "HKLM\Software\Microsoft\Windows\CurrentVersion\SharedDLLs" "C:\\\\windows\\\\system32\\\\glimvane.dll")" = "dword:00000003" ]' \
  "one glimvane.dll serves all three, counted three times"
check '[ "$(reg_value "HKCU\Control Panel\Desktop" SCRNSAVE.EXE)" = "\"C:\\\\windows\\\\system32\\\\Quiet Sky.scr\"" ]' \
  "/SETSAVER made the last one the current screen saver"
export GLIMVANE_ENGINE=diagnostic

# --- /s ----------------------------------------------------------------------------------
begin "Night Sky /s: full screen, closes on a mouse move"
started=$(date +%s.%N)
start_saver "Night Sky" /s
if screen_shows 3 night-sky-screen; then
  seconds=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
  ok "a full-screen window within 3 seconds (${seconds} s)"
  check '[ "$(field bounds "$window")" = "0 0 1024 768" ]' "it covers the screen: $(field bounds "$window")"
  check '[ "$(field text "$window")" = "Screen saver: C:\Program Files\Night Sky\index.htm" ]' \
    "it draws the startup page's resolved address: $(field text "$window")"
  check '[ "$(convert "$pictures/night-sky-screen.png" -format "%k" info:)" -gt 2 ]' "its picture shows the address (night-sky-screen.png)"
else
  fail "no full-screen window within 3 seconds"
fi
xdotool mousemove 20 20
sleep 1
xdotool mousemove 700 500
wait_saver 5
check '[ "$rc" = 0 ]' "a mouse move ends it with exit code 0 (got $rc)"
stop_saver

begin "Étoilé Noël /s: a name beyond ASCII"
start_saver "Étoilé Noël" /s
screen_shows 5 accents-screen >/dev/null || fail "no full-screen window"
check '[ "$(field text "$window")" = "Screen saver: C:\Program Files\Étoilé Noël\index.htm" ]' \
  "it finds its install folder and settings: $(field text "$window")"
xdotool mousemove 20 20 sleep 0.5 mousemove 700 500
wait_saver 5
check '[ "$rc" = 0 ]' "a mouse move ends it with exit code 0 (got $rc)"
stop_saver

begin "Quiet Sky /s: not on a mouse move or click, but on a key press"
start_saver "Quiet Sky" /s
screen_shows 5 quiet-sky-screen >/dev/null || fail "no full-screen window"
xdotool mousemove 20 20 sleep 0.5 mousemove 700 500 click 1
wait_saver 2
check '[ "$rc" = running ]' "a mouse move and a click leave it running"
xdotool key --clearmodifiers a
wait_saver 5
check '[ "$rc" = 0 ]' "a key press ends it with exit code 0 (got $rc)"
stop_saver

begin "the closing control"
start_saver "Night Sky" /s
screen_shows 5 night-sky-screen >/dev/null || fail "no full-screen window"
asked=$(wine "$tools/close_client.exe" | tr -d '\r')
wait_saver 2
check '[ "$asked" = asked ] && [ "$rc" = running ]' "CloseScreenSaver() asks, and Night Sky (page request off) stays ($asked)"
stop_saver
start_saver "Quiet Sky" /s
screen_shows 5 quiet-sky-screen >/dev/null || fail "no full-screen window"
asked=$(wine "$tools/close_client.exe" | tr -d '\r')
wait_saver 5
check '[ "$asked" = asked ] && [ "$rc" = 0 ]' "CloseScreenSaver() ends Quiet Sky (page request on) with exit code 0 (got $rc)"
stop_saver

# --- /p and /c ---------------------------------------------------------------------------
begin "Night Sky /p: inside another program's window, until that window goes"
wine "$tools/saver_probe.exe" parent >"$work/parent.out" &  # unfiltered: its line comes at once
parent=$!
for _ in $(seq 100); do grep -q '^window' "$work/parent.out" 2>/dev/null && break; sleep 0.1; done
handle=$(field window "$(tr -d '\r' <"$work/parent.out")")
start_saver "Night Sky" /p "$handle"
preview=$(probe preview "$handle" 5 || true)
check '[ "$(field client "$preview")" = "152 112" ]' "the preview fills the parent's client area ($(field client "$preview"))"
check '[ "$(field text "$preview")" = "Preview: C:\Program Files\Night Sky\preview.htm" ]' "it draws the preview page's address"
check '[ "$(field painted "$preview")" = yes ]' "it has painted itself"
probe post "$handle" close || true
for _ in $(seq 50); do kill -0 "$parent" 2>/dev/null || break; sleep 0.1; done
kill "$parent" 2>/dev/null || true
wait_saver 5
check '[ "$rc" = 0 ]' "it ends with exit code 0 when the parent window is destroyed (got $rc)"
[ "$rc" != running ] || { kill "$saver"; wait "$saver" 2>/dev/null || true; }

begin "Night Sky /c: the Properties page at the written size, and its About page"
start_saver "Night Sky" /c
window=$(probe window GlimvanePage 5 || true)
import -window root "$pictures/night-sky-properties.png"
check '[ "$(field client "$window")" = "390 130" ] && [ "$(field caption "$window")" = "Night Sky Properties" ]' \
  "\"$(field caption "$window")\" with a page area of $(field client "$window")"
check '[ "$(field text "$window")" = "Properties: C:\Program Files\Night Sky\properties.htm" ]' "it draws the Properties page's address"
properties=$(field window "$window")
probe post "$properties" about
about=$(probe window GlimvanePage 5 "About Night Sky" || true)
import -window root "$pictures/night-sky-about.png"
check '[ "$(field client "$about")" = "390 290" ] && [ "$(field text "$about")" = "About: C:\Program Files\Night Sky\about.htm" ]' \
  "its system menu opens \"About Night Sky\" with a page area of $(field client "$about") and the About page's address"
probe post "$properties" close
wait_saver 5
check '[ "$rc" = 0 ]' "closing the Properties window ends it with exit code 0 (got $rc)"
stop_saver

# --- Failures: a message and an exit code ------------------------------------------------
# Each starts the screen saver, answers its message box, and checks the text and the code.
failure() { # WHAT EXIT_CODE TEXT NAME ARGUMENTS...
  local what=$1 code=$2 text=$3 message
  shift 3
  start_saver "$@"
  message=$(probe message 8 || true)
  wait_saver 5
  check 'grep -q -F -- "$text" <<<"$message" && [ "$rc" = "$code" ]' "$what: exit code $code (got $rc), the message says \"$text\""
  [ "$rc" != running ] || { kill "$saver"; wait "$saver" 2>/dev/null || true; }
}
begin failures
quiet="$drive_c/Program Files/Quiet Sky"
mv "$quiet/Quiet Sky.ini" "$work/Quiet Sky.ini"
failure "a missing settings file" 3 "Quiet Sky.ini is missing" "Quiet Sky" /s
head -c 300 /dev/urandom >"$quiet/Quiet Sky.ini"
failure "a damaged settings file" 3 "Quiet Sky.ini is damaged" "Quiet Sky" /s
sed 's/^CloseOnKeyPress=.*/CloseOnKeyPress=Maybe/' "$work/Quiet Sky.ini" >"$quiet/Quiet Sky.ini"
failure "a closing option that is no truth" 3 'CloseOnKeyPress is "Maybe"' "Quiet Sky" /c
mv "$work/Quiet Sky.ini" "$quiet/Quiet Sky.ini"
mv "$quiet" "$work/Quiet Sky folder"
failure "a missing install folder" 3 "Its install folder C:\\Program Files\\Quiet Sky is missing" "Quiet Sky" /s
mv "$work/Quiet Sky folder" "$quiet"
cp "$system32/Quiet Sky.scr" "$system32/Stray Sky.scr"
failure "a screen saver setup never installed" 3 "There is no record of where it is installed" "Stray Sky" /s
rm "$system32/Stray Sky.scr"
failure "an argument no screen saver takes" 2 'The argument "/x"' "Quiet Sky" /x
failure "a preview window that is not there" 2 "does not exist" "Quiet Sky" /p 12345678
GLIMVANE_ENGINE=gecko failure "an engine the switch does not know" 4 'GLIMVANE_ENGINE is "gecko"' "Quiet Sky" /s
# Without Wine's WebBrowser control (ieframe.dll) the engine cannot be created.
WINEDLLOVERRIDES="mscoree,mshtml,ieframe=" GLIMVANE_ENGINE="" \
  failure "an engine that cannot be created" 4 "the WebBrowser control) cannot be started" "Quiet Sky" /s
start_saver "Quiet Sky" /a
wait_saver 5
check '[ "$rc" = 0 ]' "/a does nothing, with exit code 0 (got $rc)"

begin "the WebBrowser engine, as far as Wine has one"
# Wine's own HTML engine needs a Gecko package that Debian does not have: the control is
# created and asked to navigate, and shows nothing.
GLIMVANE_ENGINE="" start_saver "Night Sky" /s
window=$(probe window GlimvaneScreen 5 || true)
check '[ "$(field text "$window")" = "Shell Embedding" ]' "the WebBrowser control is in place (\"$(field text "$window")\")"
sleep 2
import -window root "$pictures/night-sky-webbrowser.png"
check 'kill -0 "$saver" 2>/dev/null' "it is still running two seconds after navigating"
xdotool key --clearmodifiers a
wait_saver 5
check '[ "$rc" = 0 ]' "a key press ends it with exit code 0 (got $rc)"
stop_saver

# --- Figures, uninstalling ----------------------------------------------------------------
begin figures
frames=()
for _ in 1 2 3 4 5; do
  frame=$(probe first-frame 'C:\windows\system32\Night Sky.scr' /s || true)
  [ "$(field exit "$frame")" = 0 ] && frames+=("$(field first-frame "$frame")")
done
check '[ ${#frames[@]} -eq 5 ]' "five starts, each to a painted frame and closed with exit code 0"
if [ ${#frames[@]} -gt 0 ]; then
  read -r fastest median slowest < <(printf '%s\n' "${frames[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[1], v[int((NR + 1) / 2)], v[NR] }')
  figures+=("start to the first painted frame (diagnostic engine, 5 runs): median $median ms, $fastest to $slowest ms")
fi
for file in Glimvane.sss GlimvaneRuntime.sss qmkinetx.sss; do
  figures+=("$file: $(stat -c %s "$appfolder/setupkit/$file") bytes")
done

begin uninstall
# Last installed, first uninstalled: each uninstaller gives back the screen saver chosen
# before its package was installed.
for ((i = ${#names[@]} - 1; i >= 0; i--)); do
  name=${names[i]}
  # NSIS's uninstaller copies itself away and starts the copy; the test runs it from
  # outside the install folder with _?= naming it, as that copy does, and waits.
  cp "$drive_c/Program Files/$name/Uninstall.exe" "$work/Uninstall.exe"
  set +e
  wine cmd /c "$(winepath -w "$work/Uninstall.exe") /S _?=C:\\Program Files\\$name" >/dev/null 2>&1
  rc=$?
  set -e
  check '[ $rc -eq 0 ]' "$name: Uninstall.exe /S exit code 0 (got $rc)"
done
same_as_baseline "after uninstalling"

echo
echo "Figures (Wine $(wine --version 2>/dev/null), $(nproc) cores):"
printf '  %s\n' "${figures[@]}"
echo "Pictures in $pictures/"
for f in "${failures[@]}"; do echo "FAILED: $f"; done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
