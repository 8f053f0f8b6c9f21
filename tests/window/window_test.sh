#!/usr/bin/env bash
# Starts the game in a real window on a virtual display, clicks the sound switch and Play with the
# mouse, and reads what happened from its debug lines.
set -euo pipefail
game=$1
work=$(mktemp -d)
game_pid="" xvfb_pid=""
cleanup() { kill $game_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
source "$(dirname "$0")/../../tools/virtual_display.sh"
start_virtual_display "$work" 1280x960x24
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
"$game" --size 1024x768 --verbose >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --name '^Glimmerhaven$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window on $DISPLAY"; xdotool search --name . getwindowname %@ 2>&1 || true; cat "$work/game.log"; exit 1; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Clicks at (x, y) until the game's log has the line, a few times, as a loaded machine may still be
# sliding the buttons in.
click_until() {
  for _ in 1 2 3 4 5; do
    click "$1" "$2"
    for _ in $(seq 20); do grep -q "$3" "$work/game.log" && return 0; sleep 0.1; done
  done
  return 1
}
sleep 6   # the buttons slide in by 4.5 s, Play by 4.9 s
# The sound switch, at design (724, 618); clicked again only while its answer is missing.
click_until 724 150 'Effect Volume 0.000000' ||
  { echo "the sound switch did not answer"; cat "$work/game.log"; exit 1; }
click_until 349 608 'scene StartScreen' ||   # Play, at design (349, 160)
  { echo "Play did not lead to the loading scene"; cat "$work/game.log"; exit 1; }
kill -0 "$game_pid" || { echo "the game ended"; cat "$work/game.log"; exit 1; }
echo "window test: sound switch and Play answered real clicks"
