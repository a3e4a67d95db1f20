#!/bin/sh
# Renders the SVG sources in this folder to the pictures that Glimforge
# ships (../images/*.png and ../glimforge.ico).  The rendered files are
# committed, so building Glimforge does not need this script; run it only
# after changing a source.
#
# Needs: rsvg-convert (Debian: librsvg2-bin), g++ and Qt 6 Gui with
# pkg-config (Debian: g++, pkg-config, qt6-base-dev).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
images="$here/../images"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

for tool in rsvg-convert g++ pkg-config; do
    command -v "$tool" >/dev/null 2>&1 || { echo "render.sh: $tool is missing" >&2; exit 1; }
done

# the palette converter and .ico writer
# shellcheck disable=SC2046
g++ -std=c++17 -O2 -fPIC "$here/palettize.cpp" -o "$work/palettize" \
    $(pkg-config --cflags --libs Qt6Gui)

mkdir -p "$images"

# monitor: empty area becomes the window's transparent colour, pure blue;
# edge pixels are flattened onto the case's outline colour, never blended
# into blue
rsvg-convert "$here/monitor.svg" -o "$work/monitor.png"
"$work/palettize" png "$work/monitor.png" "$images/monitor.png" \
    --key 0000ff --matte 4a4438

# page pictures on the picture box's grey, kept exact in the palette
for n in 1 2 3 4 5 6 7; do
    rsvg-convert "$here/page$n.svg" -o "$work/page$n.png"
    "$work/palettize" png "$work/page$n.png" "$images/page$n.png" \
        --bg 808080 --fixed 808080
done

# icon: 16 colours, 32 x 32 and 16 x 16, as PNGs and as one .ico
rsvg-convert "$here/glimforge-32.svg" -o "$work/icon32.png"
rsvg-convert "$here/glimforge-16.svg" -o "$work/icon16.png"
"$work/palettize" ico "$work/icon32.png" "$work/icon16.png" \
    "$images/glimforge-32.png" "$images/glimforge-16.png" "$here/../glimforge.ico" \
    --matte 4a505c

echo "render.sh: wrote $(cd "$here/.." && pwd)/images/*.png and glimforge.ico"
