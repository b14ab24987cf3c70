#!/usr/bin/env bash
# The window's whole-run figures against the floor of a bare SDL2 window:
# start-up (first_present_ms), CPU per frame and peak memory, each the median
# of a few runs of `--frames K` on a virtual display.
# usage: bench/window_bench.sh [K]      (RUNS=3 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-600}"
runs="${RUNS:-3}"
command -v xvfb-run >/dev/null || scripts/deps
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game=build/release/quenbalo
floor=build/release/bench/sdl_floor

# The busiest room there is: the restaurant, through the menu's Play button.
# Until that button plays, the developer's warp goes there at step 1; failing
# both, the menu is the busiest room reachable.
printf '240 tap btn_play\n' >"$work/play.txt"
enters_restaurant() {
    "$game" --headless --seed 1 --save-dir "$work/probe" --steps 400 "$@" --trace - 2>/dev/null |
        jq -s -e 'any(.[]; .event == "room" and .name == "room_game")' >/dev/null 2>&1
}
room="room_menu"
route=()
if enters_restaurant --input "$work/play.txt"; then
    room="room_game, by Play"
    route=(--input "$work/play.txt")
elif QUENBALO_WARP=1:2 enters_restaurant; then
    room="room_game, warped"
    route=(env QUENBALO_WARP=1:2)
fi

# One run: prints "first_present_ms cpu_us_per_frame peak_kb".
measure_once() {
    xvfb-run -a -s "-screen 0 1280x720x24" env SDL_AUDIODRIVER=dummy \
        /usr/bin/time -v "$@" >"$work/out" 2>"$work/time"
    local first cpu peak
    first=$(sed -n 's/^first_present_ms=//p' "$work/out")
    cpu=$(sed -n 's/^cpu_us_per_frame=//p' "$work/out")
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    echo "$first $cpu $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints one table row: the medians of $runs runs.
measure() {
    local label="$1"
    shift
    : >"$work/runs"
    for _ in $(seq "$runs"); do
        rm -rf "$work/save"
        measure_once "$@" >>"$work/runs"
    done
    printf '%-28s %18s %18s %14s\n' "$label" \
        "$(cut -d' ' -f1 "$work/runs" | median)" \
        "$(cut -d' ' -f2 "$work/runs" | median)" \
        "$(cut -d' ' -f3 "$work/runs" | median | awk '{ printf "%.1f", $1 / 1024 }')"
}

echo "window bench: $frames frames, median of $runs runs, virtual display 1280x720"
printf '%-28s %18s %18s %14s\n' "" first_present_ms cpu_us_per_frame peak_rss_mb
if [ "${route[0]:-}" = env ]; then
    measure "quenbalo ($room)" "${route[@]}" "$game" --frames "$frames" --seed 1 \
        --save-dir "$work/save"
else
    measure "quenbalo ($room)" "$game" --frames "$frames" --seed 1 --save-dir "$work/save" \
        "${route[@]}"
fi
measure "sdl_floor" "$floor" --frames "$frames"
