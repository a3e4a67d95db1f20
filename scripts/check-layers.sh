#!/usr/bin/env bash
# Includes run one way only: the core never includes Qt or the windows, and within each
# library a folder includes only itself and the folders of lower layers. Prints every
# include that breaks the order and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Layers, lowest first; folders on one line are one layer and may not include each other.
core_layers=("platform" "model" "content profile" "checks" "generator" "answers preflight" "headless")
gui_layers=("seams" "widgets" "windows" "wizard")

rank_of() {  # library folder -> rank, or nothing
    local library=$1 folder=$2 rank=0 layer
    local -n layers="${library}_layers"
    for layer in "${layers[@]}"; do
        for name in $layer; do
            [ "$name" = "$folder" ] && { echo "$rank"; return; }
        done
        rank=$((rank + 1))
    done
}

faults=0
fault() { echo "$1"; faults=$((faults + 1)); }

while IFS= read -r file; do
    library=${file%%/*}
    rest=${file#*/}
    folder=${rest%%/*}
    own_rank=$(rank_of "$library" "$folder")
    [ -n "$own_rank" ] || { fault "$file: its folder is in no layer of $library"; continue; }
    while IFS= read -r included; do
        case "$included" in
            Q*|q*)
                [ "$library" = core ] && fault "$file includes the Qt header <$included>"
                continue ;;
        esac
        included_library=${included%%/*}
        [ "$included_library" = core ] || [ "$included_library" = gui ] || continue
        if [ "$library" = core ] && [ "$included_library" = gui ]; then
            fault "$file includes the window library's $included"
            continue
        fi
        [ "$included_library" = "$library" ] || continue
        included_rest=${included#*/}
        included_folder=${included_rest%%/*}
        included_rank=$(rank_of "$library" "$included_folder")
        if [ "$included_folder" != "$folder" ] && { [ -z "$included_rank" ] || [ "$included_rank" -ge "$own_rank" ]; }; then
            fault "$file ($folder) includes $included, of a layer that is not below it"
        fi
    done < <(sed -n 's/^#include [<"]\([^>"]*\)[>"].*/\1/p' "$file")
done < <(find core gui -name '*.cpp' -o -name '*.h' | sort)

if [ "$faults" -gt 0 ]; then
    echo "$faults include(s) against the layer order"
    exit 1
fi
echo "Includes follow the layer order"
