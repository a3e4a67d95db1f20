#!/usr/bin/env bash
# Builds a static, release Qt 6 for Windows (x86_64-w64-mingw32, POSIX threads) from
# Debian's qt6-base source package, with the host's Qt as the host tools. The result
# goes to a cache folder outside the repository and is reused when it is complete:
#   GLIMFORGE_QT_WINDOWS   install prefix (default ~/.cache/glimforge/qt-6.4.2-mingw-static)
#   GLIMFORGE_JOBS         compiler jobs (default: scripts/compiler-jobs.sh)
# The prefix also holds licenses/: Qt's licence texts and the notices of the third-party
# code compiled into it, which a program linking it must ship.
# Prints its progress and the time it took, and the prefix on its last line. A build cut
# short (a CI run out of time) goes on from where it stopped at the next call.
#   scripts/build-qt-windows.sh --built   only answers, by its exit code, whether the
#                                         prefix holds a complete build already
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

version=6.4.2
prefix=${GLIMFORGE_QT_WINDOWS:-$HOME/.cache/glimforge/qt-$version-mingw-static}
work=${GLIMFORGE_QT_WINDOWS_WORK:-$HOME/.cache/glimforge/qt-$version-mingw-work}
jobs=$("$here/compiler-jobs.sh")

# Everything that changes the result is part of the stamp, so that a changed option
# builds anew instead of reusing a Qt built differently.
options=(
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)
stamp_text="qt6-base $version; patch directwrite3-needs-direct2d; ${options[*]}"

started=$(date +%s)
say() { echo "[$(($(date +%s) - started)) s] $*"; }

# Debian's source of qt6-base, unpacked with Debian's patches into $work/source.
fetch_source() {
  "$here/install-missing.sh" qt-windows
  "$here/add-deb-src.sh"
  rm -rf "$work"
  mkdir -p "$work"
  say "Fetching the source of qt6-base $version"
  (cd "$work" &&
    { apt-get source --download-only -q "qt6-base=$version+dfsg-10" >/dev/null 2>&1 ||
        apt-get source --download-only -q qt6-base >/dev/null; } &&
    dpkg-source --no-check -x qt6-base_"$version"*.dsc source >/dev/null 2>&1)
}

# Qt's licence texts, and for each piece of third-party code that Core, Gui, Widgets
# and the Windows plugins compile in, its attribution and the licence files it names.
# Left out: what this configuration does not build (network, D-Bus, OpenGL, Vulkan,
# JPEG, other platforms) and the test library, which ships in no program.
collect_licences() {
  local source=$1 licences=$prefix/licenses attribution folder name file
  rm -rf "$licences"
  mkdir -p "$licences/third-party"
  # Every licence Qt names except the commercial one, which is not the one it is used under.
  find "$source/LICENSES" -name "*.txt" ! -name "LicenseRef-Qt-Commercial.txt" -exec cp {} "$licences/" \;
  while IFS= read -r attribution; do
    folder=$(dirname "$attribution")
    name=${folder#"$source"/src/}
    name=${name//\//-}
    mkdir -p "$licences/third-party/$name"
    cp "$attribution" "$licences/third-party/$name/"
    while IFS= read -r file; do
      cp "$folder/$file" "$licences/third-party/$name/"
    done < <(grep -o '"LicenseFile": *"[^"]*"' "$attribution" | sed 's/.*"\([^"]*\)"$/\1/' | sort -u)
  done < <(find "$source/src" -name qt_attribution.json |
    grep -v -E '/(VulkanMemoryAllocator|android|gradle|libjpeg|libpsl|wasm|xcb|forkfd|dbus|opengl|vulkan|network|cocoa|testlib)/' |
    sort)
  cp "$source/src/3rdparty/freetype/docs/FTL.TXT" "$licences/third-party/3rdparty-freetype/"
}

built() { [ -f "$prefix/.glimforge-stamp" ] && [ "$(cat "$prefix/.glimforge-stamp")" = "$stamp_text" ]; }
if [ "${1:-}" = "--built" ]; then
  built
  exit
fi

if built; then
  # A prefix from before the licences were kept gets them without being built again.
  if [ ! -d "$prefix/licenses/third-party" ]; then
    say "Adding the licence texts to $prefix"
    fetch_source
    collect_licences "$work/source"
    rm -rf "$work"
  fi
  echo "Qt $version for Windows is already built in $prefix"
  echo "$prefix"
  exit 0
fi

"$here/install-missing.sh" qt-windows
source_dir=$work/source
if [ -f "$work/build/build.ninja" ] && [ "$(cat "$work/.glimforge-stamp" 2>/dev/null)" = "$stamp_text" ]; then
  say "Going on with the build left in $work"
else
  fetch_source

  # Without Direct2D the DirectWrite font database is never built, yet the integration
  # still refers to it under the directwrite3 guard alone.
  say "Patching the windows platform plugin"
  integration=$source_dir/src/plugins/platforms/windows/qwindowsintegration.cpp
  perl -0pi -e 's/#if QT_CONFIG\(directwrite3\)\n/#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)\n/g' "$integration"
  grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$integration"

  say "Configuring"
  cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/../cmake/mingw-w64-x86_64.toolchain.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >"$work/configure.log" 2>&1 || { tail -60 "$work/configure.log"; exit 1; }
  echo "$stamp_text" >"$work/.glimforge-stamp"
fi

say "Building with $jobs jobs (half an hour on two free cores; log: $work/build.log)"
# Every failing step at once (-k 0), rather than the first after an hour.
nice cmake --build "$work/build" -j "$jobs" -- -k 0 >"$work/build.log" 2>&1 &
builder=$!
# Ninja's step counter, once a minute.
while kill -0 "$builder" 2>/dev/null; do
  sleep 60 & wait $! || true
  step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/build.log" | tail -1 || true)
  [ -z "$step" ] || say "Building: step ${step//[\[\]]/}"
done
wait "$builder" || { tail -80 "$work/build.log"; exit 1; }

say "Installing into $prefix"
rm -rf "$prefix"
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -40 "$work/install.log"; exit 1; }
collect_licences "$source_dir"
echo "$stamp_text" >"$prefix/.glimforge-stamp"
rm -rf "$work"
say "Qt $version for Windows is built in $prefix ($(du -sh "$prefix" | cut -f1)); it took $((($(date +%s) - started) / 60)) min"
echo "$prefix"
