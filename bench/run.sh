#!/usr/bin/env bash
# Speed and memory of the game beside the floor (a bare SDL program with one full-screen picture), in
# one run, with software OpenGL in a 1024 x 768 window on a virtual display.
#   bench/run.sh [BUILD_DIR] [BUSIEST_SCENE]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
busiest=${2:-PalaceHall}
picture=$build/assets/MainScreen_Bg.png
work=$(mktemp -d)
xvfb_pid=""
cleanup() { kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
source "$(dirname "$0")/../tools/virtual_display.sh"
start_virtual_display "$work" 1280x1024x24
# llvmpipe on four threads, as the machine is shared.
export LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=4 SDL_RENDER_VSYNC=0 SDL_AUDIODRIVER=dummy \
  XDG_DATA_HOME=$work/data GLIMMER_ASSETS=$build/assets

# The value of the first line whose measure starts with $2, from the output $1.
value() { grep -m1 "\"measure\": \"$2" <<<"$1" | sed 's/.*"value": \([-0-9.]*\).*/\1/'; }
# The middle of some numbers.
median() { tr ' ' '\n' | grep . | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
started() { BENCH_START=$(date +%s%N) "$@"; }
rows=()
row() { rows+=("$(printf '| %s | %s | %s | %s | %s |' "$@")"); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v x="$1" -v limit="$2" 'BEGIN {print (x <= limit) ? "pass" : "FAIL"}'; }

echo "== launch to first picture (median of 7, alternating)" >&2
floors="" games=""
for _ in $(seq 7); do
  floors+=" $(value "$(started "$build/floor" "$picture" launch)" launch)"
  games+=" $(value "$(started "$build/game_bench" launch)" launch)"
done
f=$(median <<<"$floors") g=$(median <<<"$games") r=$(ratio "$g" "$f")
row "launch to first picture (ms)" "$f" "$g" "x$r (limit 1.25)" "$(verdict "$r" 1.25)"

echo "== a frame of $busiest (median of 5, alternating)" >&2
floors="" games=""
floorCpu="" gameCpu=""
for _ in $(seq 5); do
  out=$("$build/floor" "$picture" frames 600)
  floors+=" $(value "$out" frame)" floorCpu+=" $(value "$out" "processor time")"
  out=$("$build/game_bench" frames "$busiest" 600)
  games+=" $(value "$out" "frame $busiest")" gameCpu+=" $(value "$out" "processor time")"
  draws=$(value "$out" "draw calls") kept=$(value "$out" "calls kept in the underlay")
done
f=$(median <<<"$floors") g=$(median <<<"$games") r=$(ratio "$g" "$f")
row "frame of $busiest (ms)" "$f" "$g" "x$r (limit 2.0)" "$(verdict "$r" 2.0)"
f=$(median <<<"$floorCpu") g=$(median <<<"$gameCpu")
row "processor time a frame of $busiest, all threads (ms)" "$f" "$g" "x$(ratio "$g" "$f")" "(for reading the above)"
row "draw calls a frame of $busiest" "1" "${draws%.*}" "-" "(for reading the above)"
row "calls kept in the underlay, drawn once for all these frames" "-" "${kept%.*}" "-" "(for reading the above)"

echo "== the stage's share" >&2
stage=$("$build/stage_bench" --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null)
echo "$stage" >"$work/stage.csv"
s=$(grep '^"stageFrame/busiest"' <<<"$stage" | cut -d, -f3)  # real time, microseconds
row "stage: update and draw list of $busiest (ms)" "-" "$(awk -v s="$s" 'BEGIN {printf "%.3f", s / 1000}')" \
  "limit 0.2" "$(verdict "$(awk -v s="$s" 'BEGIN {print s / 1000}')" 0.2)"

echo "== opening every scene" >&2
out=$("$build/game_bench" opening)
echo "$out" >"$work/opening.json"
field() { grep "\"measure\": \"$1" <<<"$out" | sed 's/.*"value": \([-0-9.]*\).*/\1/'; }
which() { grep "\"measure\": \"$1" <<<"$out" | sed "s/.*$1 \\([A-Za-z0-9]*\\).*/\\1/"; }
h=$(field "longest frame while opening worst")
row "game thread held while opening a scene, worst: $(which "longest frame while opening worst") (ms)" \
  "33.3 (two frames)" "$h" "$(ratio "$h" 16.7) frames" "$(verdict "$h" 33.3)"
o=$(field "open worst")
row "from the request to the first whole frame, worst: $(which "open worst") (ms)" "-" "$o" \
  "$(ratio "$o" 16.7) frames" "(the game runs meanwhile)"
a=$(field "longest frame after opening worst")
row "longest frame in the second after opening, worst: $(which "longest frame after opening worst") (ms)" \
  "16.7 (a frame)" "$a" "$(ratio "$a" 16.7) frames" "$(verdict "$a" 16.7)"

echo "== each room's popups opening for the first time" >&2
out=$("$build/game_bench" popups)
echo "$out" >"$work/popups.json"
worst=$(grep 'worst' <<<"$out")
p=$(sed 's/.*"value": \([-0-9.]*\).*/\1/' <<<"$worst")
row "longest frame opening a popup, worst: $(sed 's/.*worst \([A-Za-z0-9 ]*\)".*/\1/' <<<"$worst") (ms)" \
  "16.7 (a frame)" "$p" "$(ratio "$p" 16.7) frames" "$(verdict "$p" 16.7)"

echo "== peak memory over tours of every scene" >&2
# llvmpipe's rasterizer threads keep a pool of binned frames that grows, one frame's bins at a time
# (about 1.3 MiB), whenever they fall further behind the game thread than ever before, and never
# gives it back: a figure of how the threads happened to race. The limits are read with the
# rasterizing done on the calling thread, floor and game alike; the threaded run is printed beside.
f=$(value "$(LP_NUM_THREADS=0 "$build/floor" "$picture" memory 240)" peak)
out=$(LP_NUM_THREADS=0 "$build/game_bench" tour 10)
one=$(value "$out" "peak after tour 1") ten=$(value "$out" "peak after tour 10")
m=$(awk -v a="$one" -v b="$f" 'BEGIN {printf "%.1f", a - b}')
row "peak memory after one tour (MiB)" "$f" "$one" "+$m (limit +60)" "$(verdict "$m" 60)"
grow=$(awk -v a="$ten" -v b="$one" 'BEGIN {printf "%.1f", a - b}')
row "peak memory after ten tours (MiB)" "$one (one tour)" "$ten" "+$grow (limit +2)" "$(verdict "$grow" 2)"
t1=$(value "$out" "textures after tour 1") t10=$(value "$out" "textures after tour 10")
row "of which the renderer's textures and targets, after one and ten tours (MiB)" "-" "$t1, $t10" "-" \
  "(the rest is the driver's and the heaps')"
threaded=$("$build/game_bench" tour 10)
one=$(value "$threaded" "peak after tour 1") ten=$(value "$threaded" "peak after tour 10")
row "the same with llvmpipe's four rasterizer threads, after one and ten tours (MiB)" "-" "$one, $ten" \
  "+$(awk -v a="$ten" -v b="$one" 'BEGIN {printf "%.1f", a - b}')" "(the driver's pool of binned frames)"

echo "== still board and background" >&2
f=$(value "$("$build/floor" "$picture" still 10)" still)
g=$(value "$("$build/game_bench" still Counting 10)" "still")
row "a still board, Counting (% of a core)" "$f" "$g" "limit 3" "$(verdict "$g" 3)"
g=$(value "$("$build/game_bench" paused 10)" paused)
row "the background (% of a core)" "$f" "$g" "next to nothing (limit 0.2)" "$(verdict "$g" 0.2)"

echo
echo "| measure | floor | game | ratio or margin | verdict |"
echo "|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "load average during the run: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
