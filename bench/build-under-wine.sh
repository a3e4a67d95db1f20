#!/usr/bin/env bash
# glimforge --build over the content copy benchmark's workload (bench_copy_content.cpp:
# 2,000 files of 64 KiB and two of 256 MiB), whole processes: the Windows build under
# Wine against the Linux build, taking turns, each into a new package folder after a
# sync. Median and best of RUNS runs each.
#   bench/build-under-wine.sh [BUILD_WIN64] [LINUX_GLIMFORGE] [RUNS] [WORK_FOLDER]
#   (build-win64, build/src/glimforge, 5, a new temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
windows=$(realpath "${1:-build-win64}")/src/glimforge.exe
linux=$(realpath "${2:-build/src/glimforge}")
runs=${3:-5}
work=$(mktemp -d "${4:-${TMPDIR:-/tmp}}/glimforge-bench.XXXXXX")

source scripts/wine-prefix.sh
trap 'end_wine_prefix; rm -rf "$work"' EXIT
use_throwaway_wine_prefix "$work"

echo "Writing the workload into $work/content"
mkdir -p "$work/content"
for i in $(seq 0 1999); do head -c 65536 /dev/urandom >"$work/content/page$i.htm"; done
for name in movie1.avi movie2.avi; do head -c 268435456 /dev/urandom >"$work/content/$name"; done
{
  printf '{\n  "formatVersion": 1,\n  "name": "Bench Saver",\n  "destination": "",\n  "dependencies": [],\n  "contentFiles": [\n'
  first=1
  for file in $(seq -f 'content/page%g.htm' 0 1999) content/movie1.avi content/movie2.avi; do
    [ $first -eq 1 ] || printf ',\n'
    first=0
    printf '    { "path": "%s", "registerAsActiveX": false }' "$file"
  done
  printf '\n  ],\n  "screens": { "startup": "page0.htm", "preview": "", "about": "", "aboutWidth": "390",\n'
  printf '    "aboutHeight": "290", "properties": "", "propertiesWidth": "390", "propertiesHeight": "130", "help": "" },\n'
  printf '  "closingOptions": { "closeOnMouseMove": true, "closeOnMouseClick": true, "closeOnKeyPress": true, "closeOnPageRequest": false }\n}\n'
} >"$work/bench.answers.json"

now() { date +%s.%N; }
time_build() { # NAME COMMAND... (the package folder is the last argument)
  local name=$1 started
  shift
  sync
  started=$(now)
  "$@" >"$work/$name.log" 2>&1 || { echo "$name failed:"; cat "$work/$name.log"; exit 1; }
  awk -v a="$started" -v b="$(now)" 'BEGIN { printf "%.2f\n", b - a }' >>"$work/$name.times"
}
summary() { sort -n "$work/$1.times" | awk '{ v[NR] = $1 } END { printf "median %.2f s, best %.2f s", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1] }'; }

wine wineboot >/dev/null 2>&1 || true  # the Wine server up before the first timing
for run in $(seq "$runs"); do
  time_build linux "$linux" --build "$work/bench.answers.json" --dest "$work/linux$run"
  rm -rf "$work/linux$run"
  time_build wine wine "$windows" --build "$(winepath -w "$work/bench.answers.json")" --dest "$(winepath -w "$work/wine$run")"
  rm -rf "$work/wine$run"
done
echo "Linux build:   $(paste -sd' ' "$work/linux.times") s; $(summary linux)"
echo "Wine, Windows: $(paste -sd' ' "$work/wine.times") s; $(summary wine)"
