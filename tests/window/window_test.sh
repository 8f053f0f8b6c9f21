#!/usr/bin/env bash
# Starts the game in a real window on a virtual display, clicks the sound switch and Play with the
# mouse, and reads what happened from its debug lines.
set -euo pipefail
game=$1
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
cleanup() { kill "$game_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x960x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$game" --size 1024x768 --verbose >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Glimmerhaven$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window"; cat "$work/game.log"; exit 1; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
sleep 6   # the buttons slide in by 4.5 s, Play by 4.9 s
click 724 150   # the sound switch, at design (724, 618)
sleep 0.5
click 349 608   # Play, at design (349, 160)
sleep 2
kill -0 "$game_pid" || { echo "the game ended"; cat "$work/game.log"; exit 1; }
grep -q 'Effect Volume 0.000000' "$work/game.log" || { echo "the sound switch did not answer"; cat "$work/game.log"; exit 1; }
grep -q 'scene StartScreen' "$work/game.log" || { echo "Play did not lead to the loading scene"; cat "$work/game.log"; exit 1; }
echo "window test: sound switch and Play answered real clicks"
