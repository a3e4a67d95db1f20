#!/usr/bin/env bash
# End-to-end test of the setup program under Wine, in a throw-away Wine prefix: builds
# packages with the Linux glimforge, installs them with their Setup.exe, compares what was
# installed with the package and the registry entries with what they should be,
# uninstalls, and compares every file of drive C: and the registry export with the state
# before the installation. Shared files in both orders of removal and in version order,
# installations cut off, damaged logs and packages, files in use, upgrades, the chain of
# screen savers made current, and a walk through the windows on a virtual display with a
# picture of each page in out/setup-program/. Prints the timing figures.
#   scripts/test-install-windows.sh [GLIMFORGE]   (or GLIMFORGE=...; default build/src/glimforge)
# The application folder beside GLIMFORGE must hold the compiled setup program
# (setupkit/Setup.xxx, placed there by the build).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
here=$repo/scripts/install-test

glimforge=$(realpath "${1:-${GLIMFORGE:-build/src/glimforge}}")
appfolder=$(dirname "$glimforge")
[ -x "$glimforge" ] || { echo "No glimforge program at $glimforge: build it first (scripts/build.sh)." >&2; exit 2; }
[ -f "$appfolder/setupkit/Setup.xxx" ] || { echo "No setupkit/Setup.xxx beside $glimforge: build the setup program (needs nsis)." >&2; exit 2; }

scripts/install-missing.sh build wine windows-window

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
source "$here/helpers.sh"
source "$here/gui-walk.sh"
trap 'stop_display; wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
drive_c=$WINEPREFIX/drive_c
system32=$drive_c/windows/system32
programs=$drive_c/Program\ Files
pictures=$repo/out/setup-program
mkdir -p "$pictures"

echo "Preparing the Wine prefix"
# Wine's desktop follows the display of the server's first program: the virtual display
# is there from the start, for the walk through the windows at the end.
start_display
wineboot --init >/dev/null 2>&1
wineserver -w
wineserver -p # one server for the whole run: each program then starts in a fraction of a second

# The test's own Windows programs: screen saver hosts and a shared library of known
# versions, and a program that holds a file open.
echo "Compiling the test programs"
test_program() { # OUTPUT SOURCE VERSION GCC_FLAGS...
  local output=$1 source=$2 version=$3
  shift 3
  x86_64-w64-mingw32-windres "-DVERSION_NUMBERS=${version//./,}" "-DVERSION_TEXT=\\\"$version\\\"" \
    "$here/version.rc" -O coff -o "$work/version.res"
  x86_64-w64-mingw32-gcc -Os -s "$@" -o "$output" "$here/$source" "$work/version.res"
}
test_program "$work/saver1.scr" saver.c 1.0.0.0 -mwindows
test_program "$work/saver2.scr" saver.c 2.0.0.0 -mwindows
test_program "$work/library9.dll" library.c 9.29.952.3001 -shared '-DVERSION=L"9.29.952.3001"'
test_program "$work/library10.dll" library.c 10.0.0.0 -shared '-DVERSION=L"10.0.0.0"'
x86_64-w64-mingw32-gcc -Os -s -municode -o "$work/hold.exe" "$here/hold.c"

# A copy of the application folder whose dependency catalogue the test chooses, and one
# whose screen saver host is a text stand-in, which is no program.
app=$work/app
mkdir -p "$app"
cp "$glimforge" "$app/"
cp -r "$appfolder/setupkit" "$appfolder/help" "$appfolder/dependencies" "$app/"
make_app stand-in-host
printf 'Stands in for the screen saver host.\r\n' >"$work/apps/stand-in-host/setupkit/Glimvane.sss"

mkdir -p "$work/content/sample" "$work/packages"
cp "$repo"/examples/night-sky/* "$work/content/sample/"
sample=$work/content/sample

echo "Taking the state before any installation"
take_baseline

# --- Packages that install and uninstall -----------------------------------------------
begin sample
build_package "Night Sky" "$sample" "" ""
check 'cmp -s "$package/Setup.exe" "$appfolder/setupkit/Setup.xxx"' "the package's Setup.exe is the compiled setup program"
cp "$package/Package.manifest" "$work/built.manifest"
seal
check 'cmp -s "$package/Package.manifest" "$work/built.manifest"' "Package.manifest is as the README describes it"
install_and_check "Night Sky"
check '! stderr_has "Warning:"' "no warning: every file of the package is what its record says"
uninstall_and_check "Night Sky"
figures+=("sample (7 content files): install ${install_time} s, uninstall ${uninstall_time} s")

begin comma-in-name
build_package "Moon, Stars" "$sample" "" ""
round_trip "Moon, Stars" "name with a comma"

begin windows-1252-letters
mkdir -p "$work/content/accents"
cp "$sample"/* "$work/content/accents/"
cp "$sample/about.htm" "$work/content/accents/crème brûlée.htm"
build_package "Étoilé Noël" "$work/content/accents" "" ""
check 'grep -a -q "$(printf "Title=\xc9toil\xe9 No\xebl")" "$package/Setup.lst"' "Setup.lst holds the name in Windows-1252"
round_trip "Étoilé Noël" "name with Windows-1252 letters"

begin code-page-1251
build_package "Night Sky" "$sample" "" ""
# The same package, its list in another code page that it names.
iconv -f CP1252 -t UTF-8 "$package/Setup.lst" | sed 's/^Title=.*/Title=Ночное небо/; s/^\[Setup\]/[Setup]\r\nCodePage=1251/' |
  iconv -f UTF-8 -t CP1251 >"$work/Setup.lst" && mv "$work/Setup.lst" "$package/Setup.lst"
seal
run_setup /S
check '[ $rc -eq 0 ]' "a CodePage=1251 list installs on a Windows-1252 machine (exit code $rc)"
check '[ "$(reg_value "$(entry_key "Ночное небо")" DisplayName)" = "\"Ночное небо\"" ]' "the title is read in code page 1251"
uninstall_and_check "Night Sky"

begin setup-list-with-byte-order-mark
build_package "Night Sky" "$sample" "" ""
cp "$package/Setup.lst" "$work/Setup.lst"
for encoding in UTF-8 UTF-16LE; do
  { [ $encoding = UTF-8 ] && printf '\xef\xbb\xbf' || printf '\xff\xfe'; } >"$package/Setup.lst"
  iconv -f CP1252 -t $encoding "$work/Setup.lst" >>"$package/Setup.lst"
  seal
  run_setup /S
  check '[ $rc -eq 0 ] && [ "$(reg_value "$(entry_key "Night Sky")" DisplayName)" = "\"Night Sky\"" ]' "a Setup.lst in $encoding with its byte-order mark installs (exit code $rc)"
  uninstall_and_check "Night Sky"
done
{ printf '\xfe\xff'; iconv -f CP1252 -t UTF-16BE "$work/Setup.lst"; } >"$package/Setup.lst"
seal
run_setup /S
check '[ $rc -eq 3 ] && stderr_has "big-endian"' "a Setup.lst in UTF-16 big-endian is refused, naming its encoding (exit code $rc)"
same_as_baseline "after the refusal"

begin 500-files
mkdir -p "$work/content/many"
cp "$sample/index.htm" "$work/content/many/"
for i in $(seq -w 1 499); do printf '<p>page %s</p>\r\n' "$i" >"$work/content/many/page$i.htm"; done
build_package "Many Pages" "$work/content/many" "" ""
many=$package
check '[ "$(ls "$package/support" | wc -l)" -eq 501 ]' "the package holds 500 content files and the settings file"
round_trip "Many Pages" "500 content files"

begin compressed-host
build_package "Night Sky" "$sample" "" ""
cp "$package/Night Sky.sc_" "$work/host"
# COMPRESS.EXE's format with every byte a literal: a flag byte of eight ones before each
# eight bytes.
perl -e 'local $/; my $d = <STDIN>; print "SZDD\x88\xF0\x27\x33Ar", pack("V", length $d);
  for (my $i = 0; $i < length $d; $i += 8) { print "\xFF", substr($d, $i, 8) }' <"$work/host" >"$package/Night Sky.sc_"
seal
run_setup /S
check '[ $rc -eq 0 ] && cmp -s "$work/host" "$system32/Night Sky.scr"' "an SZDD file is installed expanded (exit code $rc)"
uninstall_and_check "Night Sky"

# --- Shared files: counted once for each installation, removed with the last ------------
begin shared-files
build_package "Aurora Borealis" "$sample" "" ""
aurora=$package
build_package "Aurora Australis" "$sample" "" ""
australis=$package
for order in "Aurora Borealis|Aurora Australis" "Aurora Australis|Aurora Borealis"; do
  first=${order%%|*} second=${order##*|}
  package=$aurora; run_setup /S
  package=$australis; run_setup /S
  check '[ "$(reg_value "$shared_dlls" "C:\\\\windows\\\\system32\\\\qmkinetx.ocx")" = "dword:00000002" ]' "two installations count qmkinetx.ocx twice"
  run_uninstaller "$first"
  check '[ $rc -eq 0 ] && [ -f "$system32/glimvane.dll" ] && [ -f "$system32/qmkinetx.ocx" ]' "removing $first first keeps the shared files (exit code $rc)"
  check '[ "$(reg_value "$shared_dlls" "C:\\\\windows\\\\system32\\\\glimvane.dll")" = "dword:00000001" ]' "one use of glimvane.dll is left"
  run_uninstaller "$second"
  check '[ $rc -eq 0 ]' "removing $second last: exit code 0 (got $rc)"
  same_as_baseline "the shared files, their counts and SharedDLLs go with the last"
done

begin version-order
for version in 9 10; do
  make_app "library$version"
  cp "$work/library$version.dll" "$work/apps/library$version/setupkit/GlimvaneRuntime.sss"
done
build_package "Older Library" "$sample" "" "" "$work/apps/library9"
older=$package
build_package "Newer Library" "$sample" "" "" "$work/apps/library10"
newer=$package
library_mark='HKLM\Software\Glimforge Test Library'
package=$older; run_setup /S
package=$newer; run_setup /S
check 'cmp -s "$system32/glimvane.dll" "$work/library10.dll"' "10.0.0.0 replaces 9.29.952.3001"
check '[ "$(reg_value "$library_mark" Version)" = "\"10.0.0.0\"" ]' "the newer library is registered"
run_uninstaller "Older Library"
check 'cmp -s "$system32/glimvane.dll" "$work/library10.dll" && [ "$(reg_value "$library_mark" Version)" = "\"10.0.0.0\"" ]' \
  "removing the other installation keeps it, registered"
run_uninstaller "Newer Library"
same_as_baseline "the last removal unregisters and removes it"
package=$newer; run_setup /S
package=$older; run_setup /S
check 'cmp -s "$system32/glimvane.dll" "$work/library10.dll"' "9.29.952.3001 does not replace 10.0.0.0"
run_uninstaller "Newer Library"
run_uninstaller "Older Library"
same_as_baseline "after both, the other way round"

# --- Recovery ---------------------------------------------------------------------------
begin cut-install
package=$many
cut_install() { # kills the setup program once it has installed some of the files
  wine "$package/Setup.exe" /S >/dev/null 2>&1 &
  local setup=$! files=0
  for _ in $(seq 600); do
    files=$({ ls "$programs/Many Pages" 2>/dev/null || true; } | wc -l)
    [ "$files" -gt 40 ] && break
    sleep 0.05
  done
  kill -9 "$setup" 2>/dev/null || true
  wait "$setup" 2>/dev/null || true
}
cut_install
check '[ "$(reg_value "$(entry_key "Many Pages")" InstallState)" = "\"incomplete\"" ] && [ -f "$programs/Many Pages/Uninstall.exe" ]' \
  "a cut installation has its entry and uninstaller"
run_setup /S
check '[ $rc -eq 0 ] && [ "$(ls "$programs/Many Pages" | wc -l)" -eq 503 ]' "setup again repairs it (exit code $rc)"
uninstall_and_check "Many Pages"
cut_install
run_uninstaller "Many Pages"
check '[ $rc -eq 0 ]' "the uninstaller of a cut installation removes it (exit code $rc)"
same_as_baseline "after removing the cut installation"

begin deleted-log
build_package "Night Sky" "$sample" "" ""
run_setup /S
rm "$programs/Night Sky/Install.log"
uninstall_and_check "Night Sky"

begin tampered-log
build_package "Night Sky" "$sample" "" ""
# A folder any user may write, and a log that names what it never installed.
run_setup /S '/D=C:\Users\Public\Savers\Aurora'
check '[ $rc -eq 0 ]' "installed into C:\\Users\\Public\\Savers\\Aurora (exit code $rc)"
wine reg add 'HKLM\Software\Victim' /v Kept /d yes /f >/dev/null
cp "$drive_c/windows/win.ini" "$work/win.ini"
printf 'FILE|C:\\windows\\win.ini\r\nKEY|Software\\Victim\r\nREG|C:\\windows\\system32\\shell32.dll\r\n' |
  iconv -t UTF-16LE >>"$drive_c/users/Public/Savers/Aurora/Install.log"
run_uninstaller "Night Sky" 'C:\Users\Public\Savers\Aurora'
check '[ $rc -eq 0 ]' "the uninstaller ends with exit code 0 (got $rc)"
check 'cmp -s "$drive_c/windows/win.ini" "$work/win.ini"' "win.ini survives"
check '[ "$(reg_value "HKLM\Software\Victim" Kept)" = "\"yes\"" ]' "HKLM\\Software\\Victim survives"
wine reg delete 'HKLM\Software\Victim' /f >/dev/null
same_as_baseline "after the uninstall"

begin file-in-use
build_package "Night Sky" "$sample" "" ""
run_setup /S
wine "$work/hold.exe" 'C:\Program Files\Night Sky\index.htm' >/dev/null 2>&1 &
holder=$!
sleep 1
run_uninstaller "Night Sky"
# 3010, as Windows' own installers end then; a Unix exit status holds its last 8 bits.
check '[ $rc -eq $((3010 % 256)) ]' "exit code 3010 when a file in use goes at the next restart (got $rc)"
check 'stderr_has "index.htm" && stderr_has "restarts"' "the file and the restart are named"
check '[ "$(reg_value "$(entry_key "Night Sky")" DisplayName)" = "(no key)" ]' "the entry is gone, its work done"
kill -9 "$holder"
wait "$holder" 2>/dev/null || true
wineboot -r >/dev/null 2>&1
same_as_baseline "after Windows restarted"

begin upgrade-and-downgrade
for version in 1 2; do
  make_app "version$version"
  cp "$work/saver$version.scr" "$work/apps/version$version/setupkit/Glimvane.sss"
done
mkdir -p "$work/content/version2"
cp "$sample"/* "$work/content/version2/"
rm "$work/content/version2/moon.png"
printf '<p>new</p>' >"$work/content/version2/comet.htm"
build_package "Night Sky" "$sample" "" "" "$work/apps/version1"
version1=$package
case_name=upgrade-and-downgrade-2
build_package "Night Sky" "$work/content/version2" "" "" "$work/apps/version2"
version2=$package
case_name=upgrade-and-downgrade
package=$version1; run_setup /S /SETSAVER
package=$version2; run_setup /S
check '[ $rc -eq 0 ] && [ "$(reg_value "$(entry_key "Night Sky")" DisplayVersion)" = "\"2.0.0.0\"" ]' "version 2.0.0.0 replaces 1.0.0.0 (exit code $rc)"
check 'diff -r -x Install.log -x Uninstall.exe "$version2/support" "$programs/Night Sky" >/dev/null' "the install folder holds version 2's files alone"
check 'saver_is "$(scr_value "Night Sky")"' "the screen saver stays current"
package=$version1; run_setup /S
check '[ $rc -eq 7 ] && stderr_has "newer"' "the older version is refused silently (exit code $rc)"
check '[ "$(reg_value "$(entry_key "Night Sky")" DisplayVersion)" = "\"2.0.0.0\"" ] && cmp -s "$system32/Night Sky.scr" "$work/saver2.scr"' "version 2.0.0.0 stays"
uninstall_and_check "Night Sky"

# --- The current screen saver -----------------------------------------------------------
begin set-screen-saver
build_package "Night Sky" "$sample" "" ""
cp "$work/saver1.scr" "$system32/old.scr"
for before in none 'C:\windows\system32\old.scr'; do
  [ "$before" = none ] || wine reg add "$desktop" /v SCRNSAVE.EXE /d "$before" /f >/dev/null
  take_baseline
  run_setup /S /SETSAVER
  check '[ $rc -eq 0 ]' "/SETSAVER installs (exit code $rc; before: $before)"
  check 'saver_is "$(scr_value "Night Sky")"' "SCRNSAVE.EXE is the full path of the installed screen saver"
  check '[ "$(reg_value "$desktop" ScreenSaveActive)" = "\"1\"" ]' "ScreenSaveActive is 1"
  uninstall_and_check "Night Sky"
done
wine reg delete "$desktop" /v SCRNSAVE.EXE /f >/dev/null
rm "$system32/old.scr"
take_baseline
build_package "Night Sky" "$sample" "" "" "$work/apps/stand-in-host"
run_setup /S /SETSAVER
check '[ $rc -eq 0 ] && stderr_has "not made the current screen saver"' "a stand-in screen saver is not made current (exit code $rc)"
check '[ "$(reg_value "$desktop" SCRNSAVE.EXE)" = "(none)" ]' "SCRNSAVE.EXE stays unset"
uninstall_and_check "Night Sky"

begin previous-screen-savers
cp "$work/saver1.scr" "$system32/old.scr"
wine reg add "$desktop" /v SCRNSAVE.EXE /d 'C:\windows\system32\old.scr' /f >/dev/null
take_baseline
build_package "Aurora Borealis" "$sample" "" ""
first=$package
build_package "Aurora Australis" "$sample" "" ""
second=$package
# Each made current in turn, then removed first to last, and last to first.
for order in "Aurora Borealis|Aurora Australis" "Aurora Australis|Aurora Borealis"; do
  package=$first; run_setup /S /SETSAVER
  package=$second; run_setup /S /SETSAVER
  # Removing the one made current first leaves the last one current; removing the last
  # gives back the first, which was current before it.
  run_uninstaller "${order%%|*}"
  check 'saver_is "$(scr_value "${order##*|}")"' "after removing ${order%%|*}, ${order##*|} is current"
  run_uninstaller "${order##*|}"
  check 'saver_is "\"C:\\\\windows\\\\system32\\\\old.scr\""' "removing both gives back old.scr"
  same_as_baseline "after removing both"
done
package=$first; run_setup /S /SETSAVER
rm "$system32/old.scr"
run_uninstaller "Aurora Borealis"
check '[ "$(reg_value "$desktop" SCRNSAVE.EXE)" = "(none)" ]' "a screen saver before that is gone is not given back"
wine reg delete "$desktop" /v SCRNSAVE.EXE /f >/dev/null 2>&1 || true
take_baseline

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
build_package "Night Sky" "$sample" "" '"Dep Second", "Dep Note", "Dep First"'
dependencies=$package
run_setup /S
check '[ $rc -eq 0 ] && [ ! -e "$drive_c/ran.txt" ]' "without /DEPENDENCIES nothing runs (exit code $rc)"
uninstall_and_check "Night Sky"
run_setup /S /DEPENDENCIES
check '[ $rc -eq 8 ]' "a failed dependency installer gives exit code 8 (got $rc)"
check '[ "$(tr -d "\r" <"$drive_c/ran.txt" | paste -sd" ")" = "First Second" ]' "the installers ran in catalogue order"
check 'stderr_has "Dep Note" && stderr_has "not a program"' "a dependency that is not a program is named, not run"
check '! stderr_has "is installed in"' "no success message after a failure"
rm -f "$drive_c/ran.txt"
uninstall_and_check "Night Sky"
build_package "Night Sky" "$sample" "" '"Dep Second"'
failing_dependency=$package
cp "$appfolder/dependencies/dependencies.txt" "$app/dependencies/"

begin registration-failure
mkdir -p "$work/content/libraries"
cp "$sample/index.htm" "$work/content/libraries/"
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
edit_list() { # SED_SCRIPT: edits the package's Setup.lst in place, in its code page, and seals it
  sed -i "$1" "$package/Setup.lst"
  seal
}
begin damaged-package
# Each package with a ticked dependency, and one thing of it missing, changed or cut short.
for row in \
  'support\index.htm|is missing|rm "$package/support/index.htm"|a content file removed' \
  'support\Night Sky.ini|is missing|rm "$package/support/Night Sky.ini"|the settings file removed' \
  'support\|is missing|rm -r "$package/support"|the support folder removed' \
  'dependencies\SampleSoundPack.txt|is missing|rm "$package/dependencies/SampleSoundPack.txt"|a ticked dependency removed' \
  'Night Sky.sc_|holds 1 bytes|truncate -s 1 "$package/Night Sky.sc_"|the host cut to one byte' \
  'support\about.htm|has been changed|sed -i "s/About/Abort/" "$package/support/about.htm"|a content file changed' \
  'Package.manifest|has no Package.manifest|rm "$package/Package.manifest"|the manifest removed'; do
  IFS='|' read -r name problem change what <<<"$row"
  build_package "Night Sky" "$sample" "" '"Sample - Sound Pack"'
  eval "$change"
  refused 4 "$name" "$what"
  check 'stderr_has "$problem" && stderr_has "Ask the package'"'"'s author for a new copy"' "$what: says what is wrong and what to do"
done

begin refused
build_package "Night Sky" "$sample" "" ""
for row in \
  '3|$(Nowhere)|s/^File2=\(.*\)$(WinSysPath)/File2=\1$(Nowhere)/|an unknown folder macro' \
  '3|File4|s/^File3=/File4=/|a gap in the numbering' \
  '3|File2|s/^File2=1,,/File2=1,,"qmkinetx.oc_/|a quote that is not closed' \
  '3|field 9|s/^File1=\(.*\),135168,/File1=\1,big,/|a size that is not a number' \
  '3|code page "99999"|s/^\[Setup\]/[Setup]\r\nCodePage=99999/|a code page this computer lacks' \
  '7|does not belong|s/^File3=1,,Night Sky.sc_,Night Sky.scr,$(WinSysPath)/File3=1,,Night Sky.sc_,notepad.exe,$(WinPath)/; s/^AppExe=.*/AppExe=notepad.exe/|a target that belongs to Windows' \
  '7|belongs to Windows|s/^File1=1,,glimvane.dl_,glimvane.dll,$(WinSysPath)/File1=1,,glimvane.dl_,win.ini,$(WinPath)/|a shared target that belongs to Windows'; do
  IFS='|' read -r code text script what <<<"$row"
  build_package "Night Sky" "$sample" "" ""
  edit_list "$script"
  refused "$code" "$text" "$what"
done

begin rollback
build_package "Night Sky" "$sample" "" ""
# A last record whose folder cannot be made, because a file has its name.
printf 'x' >"$drive_c/windows/blocked"
take_baseline
edit_list 's/^\(File3=.*\)$/\1\r\nFile4=1,,Night Sky.sc_,late.scr,$(WinPath)\\blocked\\sub,,,7\/24\/1998 23:43:26,53760,1.2.0.209/'
run_setup /S
check '[ $rc -eq 5 ]' "a failure while copying gives exit code 5 (got $rc)"
check 'stderr_has "blocked" && stderr_has "removed again"' "the failure is named and rolled back"
same_as_baseline "after the rollback"
rm "$drive_c/windows/blocked"
take_baseline

# --- The windows, as a user sees them ----------------------------------------------------
begin windows
caption="Night Sky Setup"
build_package "Night Sky" "$sample" "" ""
installed() { [ "$(reg_value "$(entry_key "Night Sky")" InstallState)" = "\"complete\"" ]; }
walk "$package/Setup.exe"
picture install-1-welcome && press "$caption" Return
picture install-2-folder && press "$caption" Return
wait_for installed && picture install-3-finish && press "$caption" Return
finish_walk
check '[ $walk_rc -eq 0 ] && [ "$(reg_value "$(entry_key "Night Sky")" InstallState)" = "\"complete\"" ]' "installed through the windows (exit code $walk_rc)"
cp "$programs/Night Sky/Uninstall.exe" "$work/Uninstall.exe"
walk cmd /c "$(winepath -w "$work/Uninstall.exe") _?=C:\\Program Files\\Night Sky"
picture uninstall-1-confirm && press "Night Sky Uninstall" Return
wait_for '! installed' && picture uninstall-2-finish && press "Night Sky Uninstall" Return
finish_walk
check '[ $walk_rc -eq 0 ]' "uninstalled through the windows (exit code $walk_rc)"
same_as_baseline "after the uninstall through the windows"
package=$failing_dependency
walk "$package/Setup.exe"
picture dependency-1-welcome && press "$caption" Return
picture dependency-2-folder && press "$caption" Return
wait_for installed && picture dependency-3-question && press "$caption" Return
picture dependency-4-failed && press "$caption" Return
picture dependency-5-details && press "$caption" Return
picture dependency-6-finish && press "$caption" Return
finish_walk
check '[ $walk_rc -eq 8 ]' "a failed dependency in the windows gives exit code 8 (got $walk_rc)"
rm -f "$drive_c/ran.txt"
run_uninstaller "Night Sky"
same_as_baseline "after uninstalling"

begin reproducible-build
for i in 1 2; do
  start=$(now)
  makensis -V1 -WX -DSETUP_TARGET=amd64-unicode -DSETUP_OUTFILE="$work/Setup$i.exe" "$repo/kit/setup.nsi" >/dev/null
  compile_time=$(seconds "$start" "$(now)")
done
check 'cmp -s "$work/Setup1.exe" "$work/Setup2.exe"' "Setup.exe compiled twice is the same byte for byte"
figures+=("Setup.exe: compiled in ${compile_time} s, $(stat -c %s "$work/Setup1.exe") bytes")

echo
echo "Pictures of the windows in $pictures/"
echo "Figures (Wine $(wine --version 2>/dev/null), $(nproc) cores):"
printf '  %s\n' "${figures[@]}"
for f in "${failures[@]}"; do echo "FAILED: $f"; done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
