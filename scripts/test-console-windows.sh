#!/usr/bin/env bash
# glimforge --check and --build typed at a Windows command prompt, under Wine, as an author
# with Glimforge's folder on the PATH types them in a project folder: "glimforge" is
# glimforge.com, which waits for glimforge.exe. In `cmd /c` and at an interactive prompt,
# the findings and messages come before the next prompt, in the Linux build's order, and
# %errorlevel% is the documented exit code: 1 for examples/faulty-sky, 0 for
# examples/night-sky, 2 for a refused answers file, 0 for a build.
#   scripts/test-console-windows.sh [BUILD_FOLDER] [LINUX_GLIMFORGE]   (build-win64, build/src/glimforge)
# Uses $WINEPREFIX when set (as scripts/test-windows-gui.sh does), a throw-away one otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
program_folder=$(realpath "${1:-build-win64}")/src
linux=$(realpath "${2:-build/src/glimforge}")
for file in glimforge.exe glimforge.com; do
  [ -f "$program_folder/$file" ] || { echo "No $program_folder/$file: build it first (scripts/build-windows.sh)." >&2; exit 2; }
done
[ -x "$linux" ] || { echo "No $linux: build it first (scripts/build.sh)." >&2; exit 2; }
scripts/install-missing.sh wine windows-console

work=$(mktemp -d)
source scripts/wine-prefix.sh
source tests/console/console-checks.sh
trap 'end_throwaway_wine_prefix; rm -rf "$work"' EXIT
use_given_or_throwaway_wine_prefix "$work"
WINEPATH=$(winepath -w "$program_folder")
export WINEPATH

project=$work/project
cp -r examples "$project"
echo '{"formatVersion": 2}' >"$project/refused.answers.json"
mkdir "$project/packages"

# What the Linux build prints for the same command in the same folder.
linux_prints() { # ARGUMENTS...
  (cd "$project" && "$linux" "$@" 2>&1) || true
}
faulty=$(linux_prints --check faulty-sky.answers.json)
night=$(linux_prints --check night-sky.answers.json)
refused=$(linux_prints --check refused.answers.json)
built_first="$(head -1 <<<"$night")"
built_last="The package is complete."

echo "== typed in cmd /c"
expect "--check faulty-sky: its findings, then 1" "$faulty"$'\nrc=1' \
  "$(at_cmd "$project" "glimforge --check faulty-sky.answers.json & echo rc=%errorlevel%")"
expect "--check night-sky: its totals, then 0" "$night"$'\nrc=0' \
  "$(at_cmd "$project" "glimforge --check night-sky.answers.json & echo rc=%errorlevel%")"
expect "--check of a refused answers file: the reason, then 2" "$refused"$'\nrc=2' \
  "$(at_cmd "$project" "glimforge --check refused.answers.json & echo rc=%errorlevel%")"
built=$(at_cmd "$project" "glimforge --build night-sky.answers.json --dest packages\\cmd & echo rc=%errorlevel%")
expect "--build: its steps, then 0" "$built_first"$'\n'"$built_last"$'\nrc=0' \
  "$(head -1 <<<"$built")"$'\n'"$(tail -2 <<<"$built")"

echo "== typed at an interactive prompt"
commands=("glimforge --check faulty-sky.answers.json" "glimforge --check night-sky.answers.json"
  "glimforge --check refused.answers.json" "glimforge --build night-sky.answers.json --dest packages\\typed")
typed=()
for command in "${commands[@]}"; do typed+=("$command" "echo rc=%errorlevel%"); done
screen=$(tests/console/type-at-prompt.py "$project" "${typed[@]}") || fail "the prompt did not come back"
expect "--check faulty-sky: its findings before the next prompt" "$faulty" "$(printed_by "$screen" "${commands[0]}")"
expect "--check night-sky: its totals before the next prompt" "$night" "$(printed_by "$screen" "${commands[1]}")"
expect "--check of a refused answers file: the reason before the next prompt" "$refused" \
  "$(printed_by "$screen" "${commands[2]}")"
built=$(printed_by "$screen" "${commands[3]}")
expect "--build: its steps before the next prompt" "$built_first"$'\n'"$built_last" \
  "$(head -1 <<<"$built")"$'\n'"$(tail -1 <<<"$built")"
expect "the exit codes 1, 0, 2 and 0" $'rc=1\nrc=0\nrc=2\nrc=0' \
  "$(awk '/>echo rc=%errorlevel%$/ { getline; print }' <<<"$screen")"

finish "--check and --build wait at a command prompt, in order, with their exit codes"
