#!/usr/bin/env bash
# Includes run one way only: the core never includes Qt or the windows, and within each
# library a folder includes only itself and the folders of lower layers. Prints every
# include that breaks the order and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Layers, lowest first; folders in one layer may not include each other.
core_layers="platform | model | content profile | checks | generator | answers preflight | headless"
gui_layers="seams | widgets | windows | wizard"

mapfile -t files < <(find core gui -name '*.cpp' -o -name '*.h' | sort)
awk -v core="$core_layers" -v gui="$gui_layers" '
    function ranks(library, layers,    count, layer, i, j, names) {
        count = split(layers, layer, "|")
        for (i = 1; i <= count; ++i) {
            split(layer[i], names, " ")
            for (j in names) rank[library "/" names[j]] = i
        }
    }
    function fault(text) { print text; ++faults }
    BEGIN { ranks("core", core); ranks("gui", gui) }
    FNR == 1 {
        split(FILENAME, part, "/")
        library = part[1]; own = part[2]; folder = library "/" own
        if (!(folder in rank)) fault(FILENAME ": its folder is in no layer of " library)
    }
    /^#include [<"]/ {
        included = $2; gsub(/[<>"]/, "", included)
        if (included ~ /^[Qq]/) {
            if (library == "core") fault(FILENAME " includes the Qt header <" included ">")
            next
        }
        split(included, part, "/")
        if (part[1] != "core" && part[1] != "gui") next
        if (library == "core" && part[1] == "gui") { fault(FILENAME " includes the window library'"'"'s " included); next }
        if (part[1] != library || !(folder in rank)) next
        target = part[1] "/" part[2]
        if (target != folder && (!(target in rank) || rank[target] >= rank[folder]))
            fault(FILENAME " (" own ") includes " included ", of a layer that is not below it")
    }
    END {
        if (faults > 0) { print faults " include(s) against the layer order"; exit 1 }
        print "Includes follow the layer order"
    }' "${files[@]}"
