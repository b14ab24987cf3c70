#!/usr/bin/env bash
# The whole 20-day run played by the autoplay player, headless, from a fresh
# save: wall time, CPU time and steps a second, medians of RUNS runs (5). The
# save folder is on disk, as a player's is, so the wall time holds the syncs of
# each day's save; the same run with the save folder in memory (/dev/shm)
# shows how much of it they are.
# The CPU time is set against the goal of 0.3 s a run, and, with REF=path/to/quenbalo (another
# build, say of an earlier commit), against that build's, its runs taken in turn with the game's.
# usage: bench/selfplay_bench.sh [SEED]     (SEED 1; GAME=path/to/quenbalo measures another build)
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-1}"
runs="${RUNS:-5}"
cmake --preset release >/dev/null
cmake --build --preset release --target quenbalo >/dev/null
game="${GAME:-$PWD/build/release/quenbalo}"
work="$(mktemp -d)"
shm=""
[ -d /dev/shm ] && shm="$(mktemp -d -p /dev/shm)"
trap 'rm -rf "$work" ${shm:+"$shm"}' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One run of the build ${2:-$game} with its save folder in $1: "wall_s cpu_s steps".
run_once() {
    rm -rf "$1/save" "$work/trace" && mkdir "$1/save"
    local TIMEFORMAT='%R %U %S' status=0
    { time "${2:-$game}" --headless --autoplay --seed "$seed" --save-dir "$1/save" \
        --trace "$work/trace" 2>/dev/null; } 2>"$work/time" || status=$?
    [ "$status" = 0 ] || { echo "selfplay_bench: ${2:-$game} exited with $status" >&2; exit 1; }
    local steps
    steps=$(tail -n 1 "$work/trace" | sed -n 's/^{"event":"end","step":\([0-9]*\).*/\1/p')
    [ -n "$steps" ] || { echo "selfplay_bench: the run did not reach its end" >&2; exit 1; }
    awk -v steps="$steps" '{ printf "%s %.3f %s\n", $1, $2 + $3, steps }' "$work/time"
}

# Medians over $runs runs with the save folder in $1: "wall_s cpu_s steps".
median_of() {
    : >"$work/runs"
    for _ in $(seq "$runs"); do run_once "$1" >>"$work/runs"; done
    echo "$(cut -d' ' -f1 "$work/runs" | median) $(cut -d' ' -f2 "$work/runs" | median)" \
        "$(cut -d' ' -f3 "$work/runs" | median)"
}

read -r wall cpu steps < <(median_of "$work")
echo "selfplay_seed=$seed"
echo "selfplay_steps=$steps"
echo "selfplay_wall_s=$wall"
echo "selfplay_cpu_s=$cpu"
awk -v c="$cpu" 'BEGIN { printf "selfplay_cpu_against_goal=%.2fx (goal 0.3 s)\n", c / 0.3 }'
awk -v s="$steps" -v w="$wall" 'BEGIN { printf "selfplay_steps_per_s=%.0f\n", s / w }'
if [ -n "$shm" ]; then
    read -r wall_mem _ _ < <(median_of "$shm")
    echo "selfplay_wall_s_save_in_memory=$wall_mem"
    awk -v s="$steps" -v w="$wall_mem" \
        'BEGIN { printf "selfplay_steps_per_s_save_in_memory=%.0f\n", s / w }'
fi
if [ -n "${REF:-}" ]; then
    : >"$work/pairs"
    for _ in $(seq "$runs"); do
        # Each run on its own line, so that one that fails stops the bench.
        game_run=$(run_once "$work")
        ref_run=$(run_once "$work" "$REF")
        echo "$(cut -d' ' -f2 <<<"$game_run") $(cut -d' ' -f2 <<<"$ref_run")" >>"$work/pairs"
    done
    game_cpu=$(cut -d' ' -f1 "$work/pairs" | median)
    ref_cpu=$(cut -d' ' -f2 "$work/pairs" | median)
    echo "selfplay_cpu_s_in_turn=$game_cpu"
    echo "selfplay_cpu_s_reference=$ref_cpu"
    awk -v g="$game_cpu" -v r="$ref_cpu" \
        'BEGIN { printf "selfplay_cpu_against_reference=%.2fx\n", (r > 0 ? g / r : 0) }'
fi
