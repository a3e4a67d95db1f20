#!/usr/bin/env bash
# Builds a static Gumbo, the HTML5 parser of the pre-flight check, for Windows
# (x86_64-w64-mingw32, POSIX threads) from Debian's gumbo-parser source package. The
# result goes to a cache folder outside the repository and is reused when it is complete:
#   GLIMFORGE_GUMBO_WINDOWS   install prefix (default ~/.cache/glimforge/gumbo-VERSION-mingw-static)
# Pass the prefix to CMake as -DGLIMFORGE_WINDOWS_PREFIXES=<prefix>. Prints it on its last line.
#
# The source is that of the release this machine runs (bookworm: 0.10.1, the version the
# Linux build links). An archive that lists that source but does not serve its files
# leaves the upstream tarball of the next release (trixie: 0.13.0, the same interface),
# fetched through a private apt set-up in the work folder that leaves the machine's own
# sources as they are.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Debian version, upstream version and suite, in the order they are tried.
sources=(
  "0.10.1+dfsg-5 0.10.1 bookworm"
  "0.13.0+dfsg-2 0.13.0 trixie"
)
compiler=x86_64-w64-mingw32-gcc-posix
archiver=x86_64-w64-mingw32-ar
flags=(-O2 -std=gnu99 -DNDEBUG)
work=${GLIMFORGE_GUMBO_WINDOWS_WORK:-$HOME/.cache/glimforge/gumbo-mingw-work}

prefix_of() { echo "${GLIMFORGE_GUMBO_WINDOWS:-$HOME/.cache/glimforge/gumbo-$1-mingw-static}"; }
# Everything that changes the result is part of the stamp, so that a changed option
# builds anew instead of reusing a library built differently.
stamp_of() { echo "gumbo-parser $1; $compiler ${flags[*]}"; }

for entry in "${sources[@]}"; do
  read -r debian_version upstream _ <<<"$entry"
  prefix=$(prefix_of "$upstream")
  if [ -f "$prefix/.glimforge-stamp" ] && [ "$(cat "$prefix/.glimforge-stamp")" = "$(stamp_of "$debian_version")" ]; then
    echo "Gumbo $upstream for Windows is already built in $prefix"
    echo "$prefix"
    exit 0
  fi
done

started=$(date +%s)
say() { echo "[$(($(date +%s) - started)) s] $*"; }

"$here/install-missing.sh" gcc-mingw-w64-x86-64 binutils-mingw-w64-x86-64 dpkg-dev xz-utils
"$here/add-deb-src.sh"

rm -rf "$work"
mkdir -p "$work/objects"
cd "$work"

# The machine's release, with Debian's patches applied.
fetch_own_release() {
  apt-get source --download-only -q "gumbo-parser=$1" >/dev/null 2>&1 &&
    dpkg-source --no-check -x gumbo-parser_"$1".dsc source >/dev/null
}

# Another release's upstream tarball, through apt settings of the work folder's own.
fetch_upstream_of() {
  local state=$work/apt
  mkdir -p "$state/lists/partial" "$state/archives/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $3 main" \
    >"$state/sources.list"
  local settings=(-o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts=/nonexistent
                  -o Dir::State::Lists="$state/lists" -o Dir::Cache::Archives="$state/archives")
  apt-get "${settings[@]}" update -q >/dev/null 2>&1 || return 1
  # Only the tarball is needed; apt-get fails when the archive withholds the rest.
  apt-get "${settings[@]}" source --download-only -q "gumbo-parser=$1" >/dev/null 2>&1 || true
  local tarballs=(gumbo-parser_"$2"*.orig.tar.*)
  [ -f "${tarballs[0]}" ] || return 1
  mkdir source
  tar -xf "${tarballs[0]}" -C source --strip-components=1
}

fetched=""
for entry in "${sources[@]}"; do
  read -r debian_version upstream suite <<<"$entry"
  say "Fetching the source of gumbo-parser $debian_version ($suite)"
  if fetch_own_release "$debian_version" || { [ "$suite" != bookworm ] && fetch_upstream_of "$debian_version" "$upstream" "$suite"; }; then
    fetched=$entry
    break
  fi
  say "The archive does not serve the source of gumbo-parser $debian_version"
  rm -rf source ./*.dsc ./*.tar.*
done
if [ -z "$fetched" ]; then
  echo "No source of gumbo-parser could be fetched: check the machine's Debian sources." >&2
  exit 1
fi
read -r debian_version upstream _ <<<"$fetched"
prefix=$(prefix_of "$upstream")

say "Compiling with $compiler"
for file in source/src/*.c; do
  nice "$compiler" "${flags[@]}" -Isource/src -c "$file" -o "objects/$(basename "$file" .c).o"
done

say "Installing into $prefix"
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
"$archiver" rcs "$prefix/lib/libgumbo.a" objects/*.o
cp source/src/gumbo.h source/src/tag_enum.h "$prefix/include/"
cp source/COPYING source/LICENSE* "$prefix/" 2>/dev/null || true  # the tarball of another release may carry none
stamp_of "$debian_version" >"$prefix/.glimforge-stamp"
cd /
rm -rf "$work"
say "Gumbo $upstream for Windows is built in $prefix"
echo "$prefix"
