#!/usr/bin/env bash
# Start-up time of the wizard to its first painted window: the Windows build under Wine
# against the Linux build, both started from this shell the same way onto one virtual X
# server, with the sample's answers. Timed from the start until the window shows more
# than its background (its pictures and words), polled about ten times a second. Median
# of RUNS runs each, taking turns, after one run of each that is not counted (it fills
# the disk cache, and starts the Wine server, which stays up as it does on a desktop).
#   bench/startup-under-wine.sh [BUILD_WIN64] [LINUX_GLIMFORGE] [RUNS]   (build-win64, build/src/glimforge, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
windows=$(realpath "${1:-build-win64}")/src/glimforge.exe
linux=$(realpath "${2:-build/src/glimforge}")
runs=${3:-5}
caption="Glimforge - Setup Wizard"

work=$(mktemp -d)
source scripts/wine-prefix.sh
xvfb=""
trap 'end_wine_prefix; [ -z "$xvfb" ] || kill $xvfb; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
use_throwaway_wine_prefix "$work"
answers=$PWD/examples/night-sky.answers.json

now() { date +%s.%N; }
# Seconds from the start of the program until its window is painted.
time_start() { # COMMAND...
  local started window colours pid
  started=$(now)
  "$@" >/dev/null 2>&1 &
  pid=$!
  while :; do
    window=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -1 || true)
    if [ -n "$window" ]; then
      colours=$(import -window "$window" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null || echo 0)
      [ "$colours" -gt 50 ] && break
    fi
    sleep 0.05
  done
  awk -v a="$started" -v b="$(now)" 'BEGIN { printf "%.3f\n", b - a }'
  kill $pid
  wait $pid 2>/dev/null || true
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

time_start "$linux" "$answers" >/dev/null
time_start wine "$windows" "$(winepath -w "$answers")" >/dev/null
for _ in $(seq "$runs"); do
  time_start "$linux" "$answers" >>"$work/linux"
  time_start wine "$windows" "$(winepath -w "$answers")" >>"$work/wine"
done
linux_median=$(median <"$work/linux")
wine_median=$(median <"$work/wine")
echo "Linux build:   $(paste -sd' ' "$work/linux") s, median $linux_median s"
echo "Wine, Windows: $(paste -sd' ' "$work/wine") s, median $wine_median s"
awk -v w="$wine_median" -v l="$linux_median" 'BEGIN { printf "Ratio Wine / Linux: %.1f\n", w / l }'
