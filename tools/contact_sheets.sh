#!/usr/bin/env bash
# Contact sheets of every scene (its start, each popup or kind of board, its end; for a room also its
# middle: repaired, during the cleaning, and clean before the level-complete panel) at the frame sizes
# that matter: the 4:3 design, a 16:9 screen and a notched phone. Needs a built tree (./test.sh or
# cmake --build --preset release) and ImageMagick's montage.
#
#   tools/contact_sheets.sh [SIZE...]        # default: 1024x768 1920x1080 2436x1125
#
# Shots go to build/sheets/shots/SIZE/, one sheet per scene and size to build/sheets/SIZE/SCENE.png,
# and one overview of every scene's first shot per size to build/sheets/SIZE.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1024x768 1920x1080 2436x1125)
command -v montage >/dev/null || { echo "montage (ImageMagick) is needed" >&2; exit 1; }
[ -x "$build/sheet_shots" ] || { echo "build sheet_shots first: cmake --build --preset release" >&2; exit 1; }

# ImageMagick's default label font may not be installed; the game's own set-up brings Andika.
font=$(fc-match -f '%{file}' Andika)
status=0
for size in "${sizes[@]}"; do
  rm -rf "$build/sheets/shots/$size" "$build/sheets/$size"
  mkdir -p "$build/sheets/shots/$size" "$build/sheets/$size"
  (cd "$build" && ./sheet_shots --size "$size" --out "sheets/shots/$size" >"sheets/shots/$size.log" 2>&1) &
done
for _ in "${sizes[@]}"; do wait -n || status=1; done
[ $status -eq 0 ] || echo "some scenes could not be played to their end: see build/sheets/shots/*.log" >&2

for size in "${sizes[@]}"; do
  shots=$build/sheets/shots/$size
  scenes=$(ls "$shots" | sed -E 's/-[0-9]{2}-.*//' | sort -u)
  for scene in $scenes; do
    montage -font "$font" -label '%t' -pointsize 14 -geometry 640x400+6+6 -tile 4x -background '#333' -fill white \
      "$shots/$scene"-[0-9][0-9]-*.png "$build/sheets/$size/$scene.png"
  done
  firsts=()
  for scene in $scenes; do firsts+=("$(ls "$shots/$scene"-01-*.png | head -1)"); done
  montage -font "$font" -label '%t' -pointsize 12 -geometry 320x200+4+4 -tile 6x -background '#333' -fill white \
    "${firsts[@]}" "$build/sheets/$size.png"
  echo "$size: $(ls "$shots" | wc -l) shots, $(echo "$scenes" | wc -w) scenes -> build/sheets/$size/"
done
exit $status
