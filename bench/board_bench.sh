#!/usr/bin/env bash
# The score board under load: many clients at once send real replays (made by the game's
# self-playing player) to a board on loopback; prints replays verified a second and the answer
# times, and checks that every acknowledged score is on the board exactly once.
#   bench/board_bench.sh [--build DIR] [--clients N] [--count N] [--runs N] [--kill] [--postgres]
# --kill: the board is killed with SIGKILL halfway through and started again on the same data;
# every score acknowledged before the kill must be there. --postgres: on a PostgreSQL cluster of
# its own (and a second board process on it must show the same board).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release clients=50 count=2000 runs=100 kill=0 postgres=0
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --clients) clients="$2"; shift 2 ;;
        --count) count="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --kill) kill=1; shift ;;
        --postgres) postgres=1; shift ;;
        *) echo "board_bench: unknown option $1" >&2; exit 2 ;;
    esac
done
if [ "$postgres" = 1 ] && [ -z "${QUENBALO_TEST_POSTGRES:-}" ]; then
    exec server/tests/with_postgres "$0" --build "$build" --clients "$clients" --count "$count" \
        --runs "$runs" $([ "$kill" = 1 ] && echo --kill) --postgres
fi
for tool in "$build/quenbalo" "$build/server/quenbalo-board" "$build/server/board_load"; do
    [ -x "$tool" ] || { echo "board_bench: $tool is not built" >&2; exit 2; }
done
command -v sqlite3 >/dev/null || { echo "board_bench: sqlite3 is missing (scripts/deps)" >&2; exit 2; }

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Replays: whole seeded runs of the expert, as many at once as there are cores.
mkdir -p "$work/days"
seq 1 "$runs" | xargs -P "$(nproc)" -I{} sh -c \
    "'$build/quenbalo' --headless --autoplay --seed {} --steps 200000 --save-dir '$work/days/{}' >/dev/null 2>&1"
made="$(find "$work/days" -name '*.jsonl' | wc -l)"
echo "replays_made=$made"

board_args=(--port 0 --rate 1000000000 --queue 100000 --threads 64)
if [ "$postgres" = 1 ]; then
    board_args+=(--database "$QUENBALO_TEST_POSTGRES")
else
    board_args+=(--data "$work/board")
fi
# Starts a board; its port in $port once it listens.
start_board() {
    local out="$work/board.out.$RANDOM"
    # Made here, as the board's own redirection may come after the first look for its port.
    : >"$out"
    "$build/server/quenbalo-board" "${board_args[@]}" >"$out" 2>"$out.err" &
    pids+=($!)
    board_pid=$!
    for _ in $(seq 600); do
        port="$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$out")"
        [ -n "$port" ] && return 0
        kill -0 "$board_pid" 2>/dev/null || { cat "$out.err" >&2; exit 1; }
        sleep 0.1
    done
    echo "board_bench: the board did not start" >&2
    exit 1
}
stored_hashes() {
    if [ "$postgres" = 1 ]; then
        psql -qAt "$QUENBALO_TEST_POSTGRES" -c 'SELECT replay_hash FROM scores' | sort
    else
        sqlite3 "$work/board/board.sqlite" 'SELECT replay_hash FROM scores' | sort
    fi
}

start_board
acked="$work/acked"
: >"$acked"
if [ "$kill" = 1 ]; then
    "$build/server/board_load" --port "$port" --replays "$work/days" --clients "$clients" \
        --count "$count" --acked "$acked" >"$work/load.out" 2>&1 &
    load=$!
    # Kill once a quarter of the uploads are acknowledged (or the load has ended).
    while [ "$(wc -l <"$acked")" -lt $((count / 4)) ] && kill -0 "$load" 2>/dev/null; do
        sleep 0.05
    done
    kill -9 "$board_pid"
    wait "$load" || true
    echo "acknowledged_before_kill=$(sort -u "$acked" | wc -l)"
    start_board
else
    "$build/server/board_load" --port "$port" --replays "$work/days" --clients "$clients" \
        --count "$count" --acked "$acked" | tee "$work/load.out"
fi

missing="$(comm -23 <(sort "$acked") <(stored_hashes))"
twice="$(sort "$acked" | uniq -d)"
if [ -n "$missing" ] || [ -n "$twice" ]; then
    echo "board_bench: FAIL: acknowledged but not on the board: $(echo "$missing" | grep -c . || true);" \
        "acknowledged twice: $(echo "$twice" | grep -c . || true)" >&2
    exit 1
fi
if [ "$postgres" = 0 ]; then
    [ "$(sqlite3 "$work/board/board.sqlite" 'PRAGMA integrity_check')" = ok ] ||
        { echo "board_bench: FAIL: the database is damaged" >&2; exit 1; }
else
    # A second process on the same database shows the same board.
    first=$port
    start_board
    for d in 1 2 20; do
        a="$(curl -sf "http://127.0.0.1:$first/v1/boards/day/$d" || true)"
        b="$(curl -sf "http://127.0.0.1:$port/v1/boards/day/$d" || true)"
        [ -n "$a" ] && [ "$a" = "$b" ] ||
            { echo "board_bench: FAIL: two boards on one database differ on day $d" >&2; exit 1; }
    done
    echo "two_boards_agree=1"
fi
echo "every acknowledged score is on the board once ($(sort -u "$acked" | wc -l))"
