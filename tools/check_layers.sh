#!/usr/bin/env bash
# Fails on an include in src/ that points up the layers or sideways from one scene to another.
#
# The layers, from the bottom: stage/; host/; kit/; menus/ rooms/ games/ dialogs/; app/; shell/.
# An include may point down or stay in its own folder, with three limits:
#  - app/ hands the layers under it two headers and no more: the flow globals (app/globals.h), and the
#    navigation header (app/navigation.h) for the kit and the menus alone; those two include nothing
#    above stage/.
#  - menus/, rooms/, games/ and dialogs/ never include one another.
#  - a scene's header (one that app/scene_table.cpp includes to build it) is included only by app/ and
#    by that scene's own files: in its folder, its name or its name followed by "_" and more, where no
#    longer scene name fits.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([stage]=0 [host]=1 [kit]=2 [menus]=3 [rooms]=3 [games]=3 [dialogs]=3 [app]=4 [shell]=5)
published=(app/globals.h app/navigation.h)

mapfile -t files < <(find src -name '*.cpp' -o -name '*.h' | sort)
mapfile -t scenes < <(sed -n 's/^#include "\([^"]*\)"/\1/p' src/app/scene_table.cpp | grep -v '^app/\|^stage/')

# The scene that owns a file: the longest scene header stem in the file's folder that names it.
owner() {
    local file=${1#src/} best=""
    local dir=${file%/*} base=${file##*/}
    base=${base%.*}
    for scene in "${scenes[@]}"; do
        [ "${scene%/*}" = "$dir" ] || continue
        local stem=${scene##*/}
        stem=${stem%.h}
        if [ "$base" = "$stem" ] || [[ "$base" == "${stem}_"* ]]; then
            [ ${#stem} -gt ${#best} ] && best=$stem
        fi
    done
    echo "$best"
}

is_in() {
    local needle=$1
    shift
    for x in "$@"; do [ "$x" = "$needle" ] && return 0; done
    return 1
}

faults=0
fault() {
    echo "$1: includes $2: $3"
    faults=$((faults + 1))
}

for f in "${files[@]}"; do
    rel=${f#src/}
    from=${rel%%/*}
    [ -n "${rank[$from]+x}" ] || { fault "$f" "-" "its folder is in no layer"; continue; }
    while IFS= read -r inc; do
        to=${inc%%/*}
        [ -n "${rank[$to]+x}" ] || continue  # a header of a library
        if is_in "$rel" "${published[@]}" && [ "$to" != stage ]; then
            fault "$f" "$inc" "a header that app/ hands down includes only stage/"
        elif [ "$to" = app ] && [ "$from" != app ] && [ "$from" != shell ]; then
            if ! is_in "$inc" "${published[@]}"; then
                fault "$f" "$inc" "app/ hands down only ${published[*]}"
            elif [ "$inc" = app/navigation.h ] && [ "$from" != kit ] && [ "$from" != menus ]; then
                fault "$f" "$inc" "only the kit and the menus reach other scenes"
            fi
        elif [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
            fault "$f" "$inc" "it points up, from $from/ to $to/"
        elif [ "${rank[$to]}" -eq "${rank[$from]}" ] && [ "$to" != "$from" ]; then
            fault "$f" "$inc" "scenes' folders never include one another"
        elif is_in "$inc" "${scenes[@]}" && [ "$from" != app ] && [ "$from" != shell ]; then
            stem=${inc##*/}
            stem=${stem%.h}
            if [ "${inc%/*}" != "$(dirname "$rel")" ] || [ "$(owner "$f")" != "$stem" ]; then
                fault "$f" "$inc" "a scene's header belongs to that scene and the scene table"
            fi
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f")
done

if [ "$faults" -gt 0 ]; then
    echo "$faults includes break the layers"
    exit 1
fi
echo "layers clean: ${#files[@]} files"
