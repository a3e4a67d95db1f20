# Sourced by scripts/test-install-windows.sh: checks and their count, the state of drive C:
# and of the registry against a baseline, packages built with glimforge, and the setup
# program and its uninstaller started silently. Expects $work, $app (an application folder
# with glimforge), $drive_c and $programs.
source "$(dirname "${BASH_SOURCE[0]}")/../wine-state.sh"

passed=0
failed=0
failures=()
figures=()
case_name=""
fail() { echo "  FAIL: $*"; failed=$((failed + 1)); failures+=("$case_name: $*"); }
ok() { echo "  ok: $*"; passed=$((passed + 1)); }
check() { if eval "$1"; then ok "$2"; else fail "$2"; fi; }
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }
begin() { case_name=$1; echo "== $1"; }

entry_key() { echo "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Glimforge.$1"; }
shared_dlls='HKLM\Software\Microsoft\Windows\CurrentVersion\SharedDLLs'
desktop='HKCU\Control Panel\Desktop'
saver_is() { [ "$(reg_value "$desktop" SCRNSAVE.EXE)" = "$1" ]; }
scr_value() { echo "\"C:\\\\windows\\\\system32\\\\$1.scr\""; }

# An application folder of its own: a copy of $app whose setup kit or catalogue a case changes.
make_app() { # NAME -> $WORK/apps/NAME
  rm -rf "$work/apps/$1"
  mkdir -p "$work/apps"
  cp -r "$app" "$work/apps/$1"
}

# answers NAME CONTENT_DIR "REGISTERED NAMES" "DEPENDENCIES" > file: page answers for every
# file of CONTENT_DIR, index.htm as the startup page.
answers() {
  local name=$1 dir=$2 registered=" $3 " deps=$4 first=1 file
  printf '{\n  "formatVersion": 1,\n  "name": "%s",\n  "destination": "",\n  "dependencies": [%s],\n  "contentFiles": [\n' "$name" "$deps"
  while IFS= read -r -d '' file; do
    [ $first -eq 1 ] || printf ',\n'
    first=0
    local mark=false
    [[ $registered == *" $(basename "$file") "* ]] && mark=true
    printf '    { "path": "%s", "registerAsActiveX": %s }' "$file" "$mark"
  done < <(find "$dir" -maxdepth 1 -type f -print0 | sort -z)
  printf '\n  ],\n  "screens": { "startup": "index.htm", "preview": "", "about": "", "aboutWidth": "390",\n'
  printf '    "aboutHeight": "290", "properties": "", "propertiesWidth": "390", "propertiesHeight": "130", "help": "" },\n'
  printf '  "closingOptions": { "closeOnMouseMove": true, "closeOnMouseClick": true, "closeOnKeyPress": true, "closeOnPageRequest": false }\n}\n'
}
# build_package NAME CONTENT_DIR REGISTERED DEPS [APP_FOLDER] -> $package, in a folder of its
# own for each case and name.
build_package() {
  local from=${5:-$app}
  package=$work/packages/$case_name/$1
  answers "$1" "$2" "$3" "$4" >"$work/$case_name.answers.json"
  rm -rf "$package"
  mkdir -p "$(dirname "$package")"
  "$from/glimforge" --build "$work/$case_name.answers.json" --dest "$package" >"$work/$case_name.build.log" 2>&1 ||
    { fail "glimforge --build of $1"; cat "$work/$case_name.build.log"; }
}
# The package's manifest written again, as the README describes it, for a case that changes
# a file of the package on purpose and wants the setup program to read the change.
seal() { # [PACKAGE]
  local folder=${1:-$package} name
  (cd "$folder" && {
    printf 'Glimforge package manifest 1\r\n'
    find . -type f ! -name Package.manifest -printf '%P\n' | sed 's|/|\\|g' | LC_ALL=C sort |
      while IFS= read -r name; do
        printf '%s %s %s\r\n' "$(sha256sum <"${name//\\//}" | cut -d' ' -f1)" "$(stat -c %s "${name//\\//}")" "$name"
      done
  }) >"$work/manifest" && mv "$work/manifest" "$folder/Package.manifest"
}
run_setup() { # ARGS... -> $rc, $work/stderr; the timing in $elapsed
  local start
  start=$(now)
  set +e
  wine "$package/Setup.exe" "$@" 2>"$work/stderr" >/dev/null
  rc=$?
  set -e
  elapsed=$(seconds "$start" "$(now)")
}
# Started as it is, NSIS's uninstaller copies itself into the temporary folder, starts
# the copy and ends at once. The test does what that copy does: runs the uninstaller
# from outside the install folder with _?= naming it, and waits for its exit code.
# cmd passes that switch on unquoted, as NSIS reads it.
run_uninstaller() { # NAME [WINDOWS_FOLDER]
  local folder=${2:-C:\\Program Files\\$1} start
  cp "$(winepath -u "$folder\\Uninstall.exe")" "$work/Uninstall.exe"
  start=$(now)
  set +e
  wine cmd /c "$(winepath -w "$work/Uninstall.exe") /S _?=$folder" 2>"$work/stderr" >/dev/null
  rc=$?
  set -e
  elapsed=$(seconds "$start" "$(now)")
}
stderr_has() { grep -F -q -- "$1" "$work/stderr"; }

# Installs the package silently and checks what an installation must give.
install_and_check() { # NAME EXTRA_SWITCHES...
  local name=$1
  shift
  run_setup /S "$@"
  install_time=$elapsed
  check '[ $rc -eq 0 ]' "Setup.exe /S exit code 0 (got $rc)"
  instdir="$programs/$name"
  check 'diff -r -x Install.log -x Uninstall.exe "$package/support" "$instdir" >/dev/null' "support\\ and the install folder hold the same files"
  check 'cmp -s "$package/$name.sc_" "$system32/$name.scr"' "the screen saver is in System32 as $name.scr"
  check '[ "$(reg_value "$(entry_key "$name")" DisplayName)" = "\"$name\"" ]' "Add/Remove Programs entry named $name"
  check '[ "$(reg_value "$(entry_key "$name")" InstallState)" = "\"complete\"" ]' "the entry records a complete installation"
  check '[ "$(reg_value "$shared_dlls" "C:\\\\windows\\\\system32\\\\glimvane.dll")" = "dword:00000001" ]' "glimvane.dll counted once in SharedDLLs"
  check '[ -f "$instdir/Install.log" ] && [ -f "$instdir/Uninstall.exe" ]' "the log and the uninstaller are in the install folder"
}
uninstall_and_check() { # NAME
  run_uninstaller "$1"
  uninstall_time=$elapsed
  check '[ $rc -eq 0 ]' "Uninstall.exe /S exit code 0 (got $rc)"
  same_as_baseline "after uninstalling"
}
# The whole path for one package; records the figures under LABEL.
round_trip() { # NAME LABEL SWITCHES...
  local name=$1 label=$2
  shift 2
  install_and_check "$name" "$@"
  uninstall_and_check "$name"
  figures+=("$label: install ${install_time} s, uninstall ${uninstall_time} s")
}
