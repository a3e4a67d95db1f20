#!/usr/bin/env bash
# Makes out/glimforge-windows-x64.zip from the Windows build: a folder Glimforge\ holding
# glimforge.exe and glimforge.com, its console side (both stripped), the application
# folder (setupkit\ with the setup program, dependencies\, help\), the README and, in
# licenses\, the licence texts of what the programs carry: the static Qt with the
# third-party code in it, the MinGW-w64 runtime and GCC's runtime libraries, nlohmann-json,
# and each library of GLIMFORGE_WINDOWS_PREFIXES. Refuses a program that needs a DLL other
# than Windows' own or is of the wrong kind (glimforge.exe windowed, glimforge.com a
# console program), and entries whose names differ only in letter case.
#   scripts/package-windows.sh [BUILD_FOLDER]   (default build-win64)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win64}
exe=$build/src/glimforge.exe
com=$build/src/glimforge.com
for program in "$exe" "$com"; do
  [ -f "$program" ] || { echo "No $program: build it first (scripts/build-windows.sh)." >&2; exit 2; }
done
[ -f "$build/src/setupkit/Setup.xxx" ] || { echo "No setupkit/Setup.xxx beside $exe: install nsis and build again." >&2; exit 2; }
scripts/install-missing.sh windows-zip

# Only Windows' own libraries: a Qt or MinGW DLL would have to lie beside the program.
# A double-click on glimforge.exe opens no console window; a prompt waits for glimforge.com.
check_program() { # FILE SUBSYSTEM
  local headers imports foreign
  headers=$(x86_64-w64-mingw32-objdump -p "$1")
  imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
  foreign=$(grep -v -i -x -E '(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|comctl32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|shlwapi|netapi32|userenv|setupapi|wtsapi32|mpr|dxgi|d3d11|d3d9|dwrite|msvcrt|authz|bcrypt|uiautomationcore|shcore|api-ms-win-[a-z0-9-]+)\.dll' <<<"$imports" || true)
  if [ -n "$foreign" ]; then
    echo "$(basename "$1") needs DLLs that Windows does not have: $foreign. Link it statically." >&2
    exit 1
  fi
  grep -q "^Subsystem.*($2)" <<<"$headers" || { echo "$(basename "$1") is not a $2 program." >&2; exit 1; }
}
check_program "$exe" "Windows GUI"
check_program "$com" "Windows CUI"

qt=$(sed -n 's/^GLIMFORGE_WINDOWS_PREFIXES:[A-Z]*=//p' "$build/CMakeCache.txt" | cut -d';' -f1)
[ -d "$qt/licenses/third-party" ] || { echo "No licence texts in $qt/licenses: run scripts/build-qt-windows.sh." >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/Glimforge
mkdir -p "$folder/licenses"
x86_64-w64-mingw32-strip -o "$folder/glimforge.exe" "$exe"
x86_64-w64-mingw32-strip -o "$folder/glimforge.com" "$com"
for entry in appfolder/*; do
  cp -r "$build/src/$(basename "$entry")" "$folder/"
done
cp README.md "$folder/"

licences=$folder/licenses
cp -r "$qt/licenses" "$licences/Qt"
mkdir -p "$licences/MinGW-w64" "$licences/GCC-runtime" "$licences/nlohmann-json"
cp /usr/share/doc/mingw-w64-common/copyright "$licences/MinGW-w64/copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/GCC-runtime/copyright.txt"
cp /usr/share/doc/nlohmann-json3-dev/copyright "$licences/nlohmann-json/copyright.txt"
# Each further library: the licence files in its prefix or, when it carries none, the
# copyright file of Debian's package of the same library (NAME-VERSION-... is libNAME*)
# with the full texts of the licences that file names.
IFS=';' read -r -a others <<<"$(sed -n 's/^GLIMFORGE_WINDOWS_PREFIXES:[A-Z]*=//p' "$build/CMakeCache.txt" | cut -s -d';' -f2-)"
for prefix in "${others[@]}"; do
  name=${prefix##*/}
  mkdir -p "$licences/$name"
  find "$prefix" -maxdepth 1 -type f \( -iname 'COPYING*' -o -iname 'LICEN[CS]E*' \) -exec cp {} "$licences/$name/" \;
  if [ -z "$(ls "$licences/$name")" ]; then
    copyright=$(ls /usr/share/doc/lib"${name%%-*}"*/copyright 2>/dev/null | head -1 || true)
    [ -n "$copyright" ] || { echo "No licence text for $prefix: put its licence files into that folder." >&2; exit 1; }
    cp "$copyright" "$licences/$name/copyright.txt"
    for licence in $(sed -n 's/^License: *//p' "$copyright" | sort -u); do
      [ ! -f "/usr/share/common-licenses/$licence" ] || cp "/usr/share/common-licenses/$licence" "$licences/$name/$licence.txt"
    done
  fi
done
cat >"$licences/README.txt" <<'EOF'
Licences of the code that glimforge.exe and glimforge.com carry

glimforge.exe and glimforge.com are programs with no DLLs of their own: the libraries
below are linked into them statically (into glimforge.com, only MinGW-w64's and GCC's).

Qt\            Qt 6.4.2 (Core, Gui, Widgets and the Windows platform plugin), used under
               the GNU Lesser General Public License version 3 (LGPL-3.0-only.txt, with
               GPL-3.0-only.txt, which it builds on). third-party\ holds the notices and
               licences of the code compiled into Qt (zlib, libpng, FreeType, HarfBuzz,
               PCRE2, double-conversion, md4c, pixman and others). Qt's source is Debian's
               qt6-base 6.4.2 source package; the scripts in Glimforge's source build it
               (scripts/build-qt-windows.sh) and link glimforge.exe again with a Qt of your
               own (scripts/build-windows.sh).
MinGW-w64\     the MinGW-w64 C runtime and its POSIX threads library (winpthreads), as
               listed by Debian's mingw-w64 packages.
GCC-runtime\   GCC's runtime libraries (libgcc, libstdc++), under the GPL version 3 with
               the GCC Runtime Library Exception, which this program is built under.
nlohmann-json\ JSON for Modern C++, under the MIT licence.
Any other folder: a further library linked in, with its own licence texts.
EOF
(cd "$work" && find Glimforge | tr '[:upper:]' '[:lower:]' | sort | uniq -d) >"$work/collisions"
if [ -s "$work/collisions" ]; then
  echo "Names that one Windows folder cannot hold side by side: $(cat "$work/collisions")" >&2
  exit 1
fi

mkdir -p out
zip_file=$PWD/out/glimforge-windows-x64.zip
rm -f "$zip_file"
(cd "$work" && zip -q -r -X -9 "$zip_file" Glimforge)
echo "glimforge.exe: $(stat -c %s "$folder/glimforge.exe") bytes stripped, glimforge.com: $(stat -c %s "$folder/glimforge.com")"
echo "Written: out/glimforge-windows-x64.zip, $(stat -c %s "$zip_file") bytes"
