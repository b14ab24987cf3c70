#!/usr/bin/env bash
# The window's whole-run figures against the floor of a bare SDL2 program
# drawing as many sprites in the same window (bench/sdl_floor.cpp), from one
# run, side by side with their ratios: time to the first present (from exec,
# the dynamic loader's work included: short runs of both taken in turn through
# bench/from_exec.cpp, PAIRS of each, 9), peak memory
# (at the art scale the window picks, and at 2x), CPU per frame in the diner
# drawing as fast as it can, and CPU per second of real-time play at 60 frames
# a second in the menu and in the diner. Each figure is the median of RUNS runs.
# usage: bench/window_bench.sh [K]      (K frames a --frames run, 600; RUNS=3)
#   GAME=path/to/quenbalo measures another build of the game (one from before
#   these figures existed counts its whole run a frame and 17 pictures a frame).
# Figures from a software renderer: run with LP_NUM_THREADS=0 for steady ones.
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-600}"
runs="${RUNS:-3}"
play_seconds=10 # real-time play measured over this long, after a settling start
settle_seconds=6
scripts/deps --bench
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game="${GAME:-$PWD/build/release/quenbalo}"
floor="$PWD/build/release/bench/sdl_floor"
from_exec="$PWD/build/release/bench/from_exec" # hands each the moment just before its exec
diner=(QUENBALO_WARP=1:2) # straight to the diner
menu=(QUENBALO_WARP=1:1)

on_screen() { xvfb-run -a -s "-screen 0 1280x720x24" env SDL_AUDIODRIVER=dummy "$@"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
value() { sed -n "s/^$1=//p" "$2"; }

# One --frames run: "first_ms cpu_us_per_frame_loaded peak_kb sprites art_scale blended_area".
frames_once() {
    rm -rf "$work/save"
    on_screen /usr/bin/time -v "$@" >"$work/out" 2>"$work/time"
    local cpu
    cpu=$(value cpu_us_per_frame_loaded "$work/out")
    echo "$(value first_present_ms "$work/out") ${cpu:-$(value cpu_us_per_frame "$work/out")}" \
        "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")" \
        "$(value sprites_per_frame "$work/out") $(value art_scale "$work/out")" \
        "$(value blended_area_per_frame "$work/out")"
}

# Medians of $runs --frames runs, the same six fields.
frames_median() {
    : >"$work/runs"
    for _ in $(seq "$runs"); do frames_once "$@" >>"$work/runs"; done
    local out=""
    for f in 1 2 3 4 5 6; do out="$out $(cut -d' ' -f$f "$work/runs" | median)"; done
    echo $out
}

# CPU milliseconds a second of wall clock a program spends from $settle_seconds
# on, over $play_seconds; it runs in real time until it is stopped.
cpu_per_second_once() {
    rm -rf "$work/save"
    on_screen bash -c '
        "$@" >/dev/null 2>&1 &
        pid=$!
        ticks() { awk "{ print \$14 + \$15 }" /proc/$pid/stat; }
        sleep '"$settle_seconds"'; a=$(ticks); t0=$(date +%s%N)
        sleep '"$play_seconds"'; b=$(ticks); t1=$(date +%s%N)
        kill $pid; wait $pid 2>/dev/null || true
        echo "$a $b $t0 $t1 $(getconf CLK_TCK)" | awk "{ printf \"%.1f\n\", (\$2 - \$1) * 1000 / \$5 / ((\$4 - \$3) / 1e9) }"
    ' _ "$@"
}

cpu_per_second() {
    for _ in $(seq "$runs"); do cpu_per_second_once "$@"; done | median
}

long_steps=$(((settle_seconds + play_seconds + 10) * 60))
read -r g_first g_cpu g_peak g_sprites g_scale g_area < <(frames_median env "${diner[@]}" "$game" \
    --frames "$frames" --seed 1 --save-dir "$work/save")
read -r g2_first _ g2_peak _ g2_scale _ < <(frames_median env "${diner[@]}" QUENBALO_ART_SCALE=2 \
    "$game" --frames "$frames" --seed 1 --save-dir "$work/save")
read -r _ _ _ m_sprites _ m_area < <(RUNS=1 frames_median env "${menu[@]}" "$game" --frames 120 \
    --seed 1 --save-dir "$work/save")
d_sprites=$(printf '%.0f' "${g_sprites:-17}")
m_sprites=$(printf '%.0f' "${m_sprites:-8}")
d_area=$(printf '%.0f' "${g_area:-${D_AREA:-236584}}")
m_area=$(printf '%.0f' "${m_area:-${M_AREA:-132544}}")
g_scale=${g_scale:-2}
g2_scale=${g2_scale:-2}
read -r f_first f_cpu f_peak _ _ _ < <(frames_median "$floor" --frames "$frames" \
    --sprites "$d_sprites" --blended-area "$d_area")

# Time to the first present, from short runs of the game and the floor taken in
# turn, so that both meet the machine in the same state: medians of $pairs each.
pairs="${PAIRS:-9}"
first_of() {
    rm -rf "$work/save"
    on_screen "$@" >"$work/out" 2>/dev/null
    value first_present_ms "$work/out"
}
: >"$work/first"
for _ in $(seq "$pairs"); do
    echo "$(first_of env "${diner[@]}" "$from_exec" "$game" --frames 2 --seed 1 \
        --save-dir "$work/save")" \
        "$(first_of env "${diner[@]}" QUENBALO_ART_SCALE=2 "$from_exec" "$game" --frames 2 \
            --seed 1 --save-dir "$work/save")" \
        "$(first_of "$from_exec" "$floor" --frames 2 --sprites "$d_sprites" \
            --blended-area "$d_area")" \
        >>"$work/first"
done
g_first=$(cut -d' ' -f1 "$work/first" | median)
g2_first=$(cut -d' ' -f2 "$work/first" | median)
f_first=$(cut -d' ' -f3 "$work/first" | median)

g_menu=$(cpu_per_second "$game" --seed 1 --save-dir "$work/save" --steps "$long_steps")
g_diner=$(cpu_per_second env "${diner[@]}" "$game" --seed 1 --save-dir "$work/save" \
    --steps "$long_steps")
f_menu=$(cpu_per_second "$floor" --seconds "$((long_steps / 60))" --sprites "$m_sprites" \
    --blended-area "$m_area")
f_diner=$(cpu_per_second "$floor" --seconds "$((long_steps / 60))" --sprites "$d_sprites" \
    --blended-area "$d_area")

row() { # label game floor
    awk -v l="$1" -v g="$2" -v f="$3" 'BEGIN {
        printf "%-40s %10.1f %10.1f %8.2fx\n", l, g, f, (f > 0 ? g / f : 0) }'
}
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

echo "window bench: median of $runs runs, virtual display 1280x720, $frames frames a --frames run;"
echo "first present: median of $pairs short runs of each, the game's and the floor's in turn"
echo "art scale picked by the window: ${g_scale}x; the floor draws as many sprites as the game,"
echo "blending as many pixels (diner $d_sprites over $d_area units, menu $m_sprites over $m_area),"
echo "and paints every frame"
printf '%-40s %10s %10s %9s\n' "" game floor ratio
row "first present (ms)" "$g_first" "$f_first"
row "first present at 2x art (ms)" "$g2_first" "$f_first"
row "peak memory (MB), ${g_scale}x art" "$(mb "$g_peak")" "$(mb "$f_peak")"
row "peak memory (MB), ${g2_scale}x art" "$(mb "$g2_peak")" "$(mb "$f_peak")"
row "CPU per frame in the diner (us)" "$g_cpu" "$f_cpu"
row "CPU per second, menu at 60 fps (ms)" "$g_menu" "$f_menu"
row "CPU per second, diner at 60 fps (ms)" "$g_diner" "$f_diner"

# --- art scales: the game against the floor at 1x and at 2x art -------------
# Peak memory (and what is resident once the frames are done: the loading peak
# is the difference), first present (PAIRS short runs of each, game and floor
# in turn) and CPU per frame once loaded, each scale picked by hand.
declare -A a_peak a_end a_cpu a_first
for s in 1 2; do
    : >"$work/art_runs"
    for _ in $(seq "$runs"); do
        rm -rf "$work/save"
        on_screen /usr/bin/time -v env "${diner[@]}" QUENBALO_ART_SCALE=$s "$game" \
            --frames "$frames" --seed 1 --save-dir "$work/save" >"$work/out" 2>"$work/time"
        echo "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")" \
            "$(value resident_kb_at_end "$work/out")" \
            "$(value cpu_us_per_frame_loaded "$work/out")" >>"$work/art_runs"
    done
    a_peak[$s]=$(cut -d' ' -f1 "$work/art_runs" | median)
    a_end[$s]=$(cut -d' ' -f2 "$work/art_runs" | median)
    a_cpu[$s]=$(cut -d' ' -f3 "$work/art_runs" | median)
done
: >"$work/art_first"
for _ in $(seq "$pairs"); do
    echo "$(first_of env "${diner[@]}" QUENBALO_ART_SCALE=1 "$from_exec" "$game" --frames 2 \
        --seed 1 --save-dir "$work/save")" \
        "$(first_of env "${diner[@]}" QUENBALO_ART_SCALE=2 "$from_exec" "$game" --frames 2 \
            --seed 1 --save-dir "$work/save")" \
        "$(first_of "$from_exec" "$floor" --frames 2 --sprites "$d_sprites" \
            --blended-area "$d_area")" \
        >>"$work/art_first"
done
# Each round on its own, for the goal of the 2x art within 1.1x of the floor in every one.
echo "first present by round (ms): 1x art, 2x art, floor; 2x against the floor"
awk '{ r = ($3 > 0 ? $2 / $3 : 0); if (r > worst) worst = r
       printf "  round %d: %8.1f %8.1f %8.1f %6.2fx\n", NR, $1, $2, $3, r }
     END { printf "  worst round, 2x art against the floor: %.2fx (goal 1.1x)\n", worst }' \
    "$work/art_first"
a_first[1]=$(cut -d' ' -f1 "$work/art_first" | median)
a_first[2]=$(cut -d' ' -f2 "$work/art_first" | median)
af_first=$(cut -d' ' -f3 "$work/art_first" | median)
echo
echo "art scales: the game in the diner at each art scale against the floor (medians of $runs runs;"
echo "first present of $pairs pairs); goals: peak memory at most 1.2x at 1x art and 1.5x at 2x"
printf '%-40s %10s %10s %9s\n' "" game floor ratio
for s in 1 2; do
    row "peak memory (MB), ${s}x art" "$(mb "${a_peak[$s]}")" "$(mb "$f_peak")"
    row "resident at the end (MB), ${s}x art" "$(mb "${a_end[$s]:-0}")" "$(mb "$f_peak")"
    row "first present (ms), ${s}x art" "${a_first[$s]}" "$af_first"
    row "CPU per frame in the diner (us), ${s}x art" "${a_cpu[$s]}" "$f_cpu"
done
