#!/usr/bin/env bash
# End-to-end test of the setup program under Wine, in a throw-away Wine prefix: builds
# packages with the Linux glimforge, installs them with their Setup.exe /S, compares
# what was installed with the package and the registry entries with what they should
# be, uninstalls silently, and compares every file of drive C: and the registry
# export with the state before the installation. Prints the timing figures.
#   scripts/test-install-windows.sh [GLIMFORGE]   (or GLIMFORGE=...; default build/src/glimforge)
# The application folder beside GLIMFORGE must hold the compiled setup program
# (setupkit/Setup.xxx, placed there by the build).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

glimforge=$(realpath "${1:-${GLIMFORGE:-build/src/glimforge}}")
appfolder=$(dirname "$glimforge")
[ -x "$glimforge" ] || { echo "No glimforge program at $glimforge: build it first (scripts/build.sh)." >&2; exit 2; }
[ -f "$appfolder/setupkit/Setup.xxx" ] || { echo "No setupkit/Setup.xxx beside $glimforge: build the setup program (needs nsis)." >&2; exit 2; }

scripts/install-missing.sh build wine

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
drive_c=$WINEPREFIX/drive_c
system32=$drive_c/windows/system32
programs=$drive_c/Program\ Files
sharedDlls='HKLM\Software\Microsoft\Windows\CurrentVersion\SharedDLLs'

passed=0
failed=0
failures=()
figures=()
fail() { echo "  FAIL: $*"; failed=$((failed + 1)); failures+=("$case_name: $*"); }
ok() { echo "  ok: $*"; passed=$((passed + 1)); }
check() { if eval "$1"; then ok "$2"; else fail "$2"; fi; }
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

echo "Preparing the Wine prefix"
wineboot --init >/dev/null 2>&1
wineserver -w
wineserver -p # one server for the whole run: each program then starts in a fraction of a second

# Every file of drive C: with its size and time, every folder, and the registry export
# of HKLM and HKCU. Left out: the temporary folders, where NSIS's uninstaller copies
# itself to run when started from its folder (Windows removes that copy at the next
# restart), the pending renames value that schedules that removal, and the video keys
# that Wine writes for itself whenever it looks for a display.
snapshot() {
  (cd "$drive_c" && find . \( -path './users/*/Temp' -o -path ./windows/temp \) -prune -o \
    -type f -printf 'f %s %T@ %p\n' -o -type d -printf 'd %p\n' | sort) >"$1.files"
  wine reg export HKLM "$1.hklm.reg" /y >/dev/null
  wine reg export HKCU "$1.hkcu.reg" /y >/dev/null
  cat "$1.hklm.reg" "$1.hkcu.reg" | iconv -f UTF-16 -t UTF-8 |
    awk '/^\[/ { video = index($0, "[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Video") == 1 }
      video { next }
      /^"PendingFileRenameOperations"=/ { skip = 1 }
      skip { if (!/\\\r?$/) skip = 0; next }
      { print }' >"$1.reg"
}
same_as_baseline() {
  snapshot "$work/now"
  if diff -q "$work/baseline.files" "$work/now.files" >/dev/null && diff -q "$work/baseline.reg" "$work/now.reg" >/dev/null; then
    ok "$1: files and registry as before"
  else
    fail "$1: files or registry differ from before"
    diff "$work/baseline.files" "$work/now.files" | head -20 || true
    diff "$work/baseline.reg" "$work/now.reg" | head -20 || true
  fi
}
# Value of a registry entry, read from its export (UTF-16), so that any letter survives.
reg_value() {
  wine reg export "$1" "$work/value.reg" /y >/dev/null 2>&1 || { echo "(no key)"; return; }
  iconv -f UTF-16 -t UTF-8 "$work/value.reg" | tr -d '\r' | grep -F -i "\"$2\"=" | sed 's/^[^=]*=//' || echo "(none)"
}

# A copy of the application folder whose dependency catalogue the test chooses.
app=$work/app
mkdir -p "$app"
cp "$glimforge" "$app/"
cp -r "$appfolder/setupkit" "$appfolder/help" "$appfolder/dependencies" "$app/"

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
build_package() { # NAME CONTENT_DIR REGISTERED DEPS -> $package
  package=$work/packages/$case_name
  answers "$1" "$2" "$3" "$4" >"$work/$case_name.answers.json"
  rm -rf "$package"
  "$app/glimforge" --build "$work/$case_name.answers.json" --dest "$package" >"$work/$case_name.build.log" 2>&1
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
run_uninstaller() { # NAME
  local start
  cp "$programs/$1/Uninstall.exe" "$work/Uninstall.exe"
  start=$(now)
  set +e
  wine cmd /c "$(winepath -w "$work/Uninstall.exe") /S _?=C:\\Program Files\\$1" 2>>"$work/stderr" >/dev/null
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
  check '[ "$(reg_value "HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Glimforge.$name" DisplayName)" = "\"$name\"" ]' \
    "Add/Remove Programs entry named $name"
  check '[ "$(reg_value "$sharedDlls" "C:\\\\windows\\\\system32\\\\glimvane.dll")" = "dword:00000001" ]' "glimvane.dll counted once in SharedDLLs"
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
begin() { case_name=$1; echo "== $1"; }

mkdir -p "$work/content/sample" "$work/packages"
cp "$repo"/examples/night-sky/* "$work/content/sample/"

echo "Taking the state before any installation"
snapshot "$work/baseline"

# --- Packages that install and uninstall -----------------------------------------------
begin sample
build_package "Night Sky" "$work/content/sample" "" ""
check 'cmp -s "$package/Setup.exe" "$appfolder/setupkit/Setup.xxx"' "the package's Setup.exe is the compiled setup program"
round_trip "Night Sky" "sample (7 content files)"
check '! stderr_has "Warning:"' "no warning: every file of the package is what its record says"

begin comma-in-name
build_package "Moon, Stars" "$work/content/sample" "" ""
round_trip "Moon, Stars" "name with a comma"

begin windows-1252-letters
mkdir -p "$work/content/accents"
cp "$work/content/sample"/* "$work/content/accents/"
cp "$work/content/sample/about.htm" "$work/content/accents/crème brûlée.htm"
build_package "Étoilé Noël" "$work/content/accents" "" ""
check 'grep -a -q "$(printf "Title=\xc9toil\xe9 No\xebl")" "$package/Setup.lst"' "Setup.lst holds the name in Windows-1252"
round_trip "Étoilé Noël" "name with Windows-1252 letters"

begin code-page-1251
build_package "Night Sky" "$work/content/sample" "" ""
# The same package, its list in another code page that it names.
iconv -f CP1252 -t UTF-8 "$package/Setup.lst" | sed 's/^Title=.*/Title=Ночное небо/; s/^\[Setup\]/[Setup]\r\nCodePage=1251/' |
  iconv -f UTF-8 -t CP1251 >"$work/Setup.lst" && mv "$work/Setup.lst" "$package/Setup.lst"
run_setup /S
check '[ $rc -eq 0 ]' "a CodePage=1251 list installs on a Windows-1252 machine (exit code $rc)"
check '[ "$(reg_value "HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Glimforge.Ночное небо" DisplayName)" = "\"Ночное небо\"" ]' \
  "the title is read in code page 1251"
uninstall_and_check "Night Sky"

begin 500-files
mkdir -p "$work/content/many"
cp "$work/content/sample/index.htm" "$work/content/many/"
for i in $(seq -w 1 499); do printf '<p>page %s</p>\r\n' "$i" >"$work/content/many/page$i.htm"; done
build_package "Many Pages" "$work/content/many" "" ""
check '[ "$(ls "$package/support" | wc -l)" -eq 501 ]' "the package holds 500 content files and the settings file"
round_trip "Many Pages" "500 content files"

begin compressed-host
build_package "Night Sky" "$work/content/sample" "" ""
cp "$package/Night Sky.sc_" "$work/host"
# COMPRESS.EXE's format with every byte a literal: a flag byte of eight ones before each
# eight bytes.
perl -e 'local $/; my $d = <STDIN>; print "SZDD\x88\xF0\x27\x33Ar", pack("V", length $d);
  for (my $i = 0; $i < length $d; $i += 8) { print "\xFF", substr($d, $i, 8) }' <"$work/host" >"$package/Night Sky.sc_"
run_setup /S
check '[ $rc -eq 0 ] && cmp -s "$work/host" "$system32/Night Sky.scr"' "an SZDD file is installed expanded (exit code $rc)"
uninstall_and_check "Night Sky"

begin set-screen-saver
build_package "Night Sky" "$work/content/sample" "" ""
for before in none 'C:\windows\system32\old.scr'; do
  [ "$before" = none ] || wine reg add 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE /d "$before" /f >/dev/null
  snapshot "$work/baseline"
  run_setup /S /SETSAVER
  check '[ $rc -eq 0 ]' "/SETSAVER installs (exit code $rc; before: $before)"
  check '[ "$(reg_value "HKCU\Control Panel\Desktop" SCRNSAVE.EXE)" = "\"C:\\\\windows\\\\system32\\\\Night Sky.scr\"" ]' \
    "SCRNSAVE.EXE is the full path of the installed screen saver"
  check '[ "$(reg_value "HKCU\Control Panel\Desktop" ScreenSaveActive)" = "\"1\"" ]' "ScreenSaveActive is 1"
  uninstall_and_check "Night Sky"
done
wine reg delete 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE /f >/dev/null
snapshot "$work/baseline"

begin dependencies
# Two real installers, made with makensis: each adds its name to C:\ran.txt and ends
# with its exit code; and one file that is not a program.
for dep in First:0 Second:3; do
  cat >"$work/dep.nsi" <<EOF
Unicode true
Target amd64-unicode
OutFile "$app/dependencies/${dep%%:*}.exe"
SilentInstall silent
Section
  FileOpen \$0 "C:\\ran.txt" a
  FileSeek \$0 0 END
  FileWrite \$0 "${dep%%:*}\$\\r\$\\n"
  FileClose \$0
  SetErrorLevel ${dep##*:}
SectionEnd
EOF
  makensis -V1 "$work/dep.nsi"
done
printf '"Dep First","1.0","the first","First.exe"\r\n"Dep Second","2.0","fails","Second.exe"\r\n"Dep Note","1.0","a note","SampleSoundPack.txt"\r\n' \
  >"$app/dependencies/dependencies.txt"
build_package "Night Sky" "$work/content/sample" "" '"Dep Second", "Dep Note", "Dep First"'
run_setup /S
check '[ $rc -eq 0 ] && [ ! -e "$drive_c/ran.txt" ]' "without /DEPENDENCIES nothing runs (exit code $rc)"
uninstall_and_check "Night Sky"
run_setup /S /DEPENDENCIES
check '[ $rc -eq 8 ]' "a failed dependency installer gives exit code 8 (got $rc)"
check '[ "$(tr -d "\r" <"$drive_c/ran.txt" | paste -sd" ")" = "First Second" ]' "the installers ran in catalogue order"
check 'stderr_has "Dep Note" && stderr_has "not a program"' "a dependency that is not a program is named, not run"
rm -f "$drive_c/ran.txt"
uninstall_and_check "Night Sky"
cp "$appfolder/dependencies/dependencies.txt" "$app/dependencies/"

begin registration-failure
mkdir -p "$work/content/libraries"
cp "$work/content/sample/index.htm" "$work/content/libraries/"
cp /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/version.dll "$work/content/libraries/noregister.dll"
cp /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/notepad.exe "$work/content/libraries/program.ocx"
# A library for the other processor: the same file with the i386 machine number.
cp "$work/content/libraries/noregister.dll" "$work/content/libraries/library32.dll"
offset=$(od -An -tu4 -j60 -N4 "$work/content/libraries/library32.dll" | tr -d ' ')
printf '\x4c\x01' | dd of="$work/content/libraries/library32.dll" bs=1 seek=$((offset + 4)) conv=notrunc status=none
build_package "Night Sky" "$work/content/libraries" "noregister.dll program.ocx library32.dll" ""
run_setup /S
check '[ $rc -eq 6 ]' "exit code 6 when a registration fails (got $rc)"
for failure in "noregister.dll: its registration failed" "program.ocx: it is a program" "library32.dll: it is a library for another processor"; do
  check 'stderr_has "$failure"' "reported: $failure"
done
check '! stderr_has "is installed in"' "no success message after a failure"
uninstall_and_check "Night Sky"

# --- Packages that must not install: nothing written, a distinct exit code ----------------
refused() { # EXIT_CODE TEXT_IN_MESSAGE WHAT
  local code=$1 text=$2 what=$3
  run_setup /S
  check '[ $rc -eq $code ]' "$what: exit code $code (got $rc)"
  check 'stderr_has "$text"' "$what: the message names $text"
  same_as_baseline "$what"
}
edit_list() { # SED_SCRIPT: edits the package's Setup.lst in place, in its code page
  sed -i "$1" "$package/Setup.lst"
}
begin refused
build_package "Night Sky" "$work/content/sample" "" ""
rm "$package/glimvane.dl_"
refused 4 "glimvane.dl_" "a listed file missing"
for row in \
  '3|$(Nowhere)|s/^File2=\(.*\)$(WinSysPath)/File2=\1$(Nowhere)/|an unknown folder macro' \
  '3|File4|s/^File3=/File4=/|a gap in the numbering' \
  '3|File2|s/^File2=1,,/File2=1,,"qmkinetx.oc_/|a quote that is not closed' \
  '3|field 9|s/^File1=\(.*\),135168,/File1=\1,big,/|a size that is not a number' \
  '3|code page "99999"|s/^\[Setup\]/[Setup]\r\nCodePage=99999/|a code page this computer lacks' \
  '7|does not belong|s/^File3=1,,Night Sky.sc_,Night Sky.scr,$(WinSysPath)/File3=1,,Night Sky.sc_,notepad.exe,$(WinPath)/; s/^AppExe=.*/AppExe=notepad.exe/|a target that belongs to Windows'; do
  IFS='|' read -r code text script what <<<"$row"
  build_package "Night Sky" "$work/content/sample" "" ""
  edit_list "$script"
  refused "$code" "$text" "$what"
done

begin rollback
build_package "Night Sky" "$work/content/sample" "" ""
# A last record whose folder cannot be made, because a file has its name.
printf 'x' >"$drive_c/windows/blocked"
snapshot "$work/baseline"
edit_list 's/^\(File3=.*\)$/\1\r\nFile4=1,,Night Sky.sc_,late.scr,$(WinPath)\\blocked\\sub,,,7\/24\/1998 23:43:26,53760,1.2.0.209/'
run_setup /S
check '[ $rc -eq 5 ]' "a failure while copying gives exit code 5 (got $rc)"
check 'stderr_has "blocked" && stderr_has "removed again"' "the failure is named and rolled back"
same_as_baseline "after the rollback"
rm "$drive_c/windows/blocked"
snapshot "$work/baseline"

begin reproducible-build
for i in 1 2; do
  start=$(now)
  makensis -V1 -WX -DSETUP_TARGET=amd64-unicode -DSETUP_OUTFILE="$work/Setup$i.exe" "$repo/kit/setup.nsi" >/dev/null
  compile_time=$(seconds "$start" "$(now)")
done
check 'cmp -s "$work/Setup1.exe" "$work/Setup2.exe"' "Setup.exe compiled twice is the same byte for byte"
figures+=("Setup.exe: compiled in ${compile_time} s, $(stat -c %s "$work/Setup1.exe") bytes")

echo
echo "Figures (Wine $(wine --version 2>/dev/null), $(nproc) cores):"
printf '  %s\n' "${figures[@]}"
for f in "${failures[@]}"; do echo "FAILED: $f"; done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
