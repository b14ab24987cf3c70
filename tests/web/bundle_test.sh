#!/usr/bin/env bash
# The page bundle as a host would serve it: unzipped and served by a plain
# static server (Python's), not ours, then played by the browser test.
# usage: tests/web/bundle_test.sh BUNDLE_ZIP [SHOT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
bundle="$(realpath "$1")"
shots="${2:-build/web-bundle-test}"
work="$(mktemp -d)"
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/page"
(cd "$work/page" && cmake -E tar xf "$bundle")
[ -s "$work/page/HOSTING.md" ] || { echo "bundle test: no HOSTING.md in $bundle"; exit 1; }
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/page" >"$work/server.log" 2>&1 &
server=$!
port=""
for _ in $(seq 200); do # until it says which port it took
    port="$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log" | head -1)"
    [ -n "$port" ] || ! kill -0 "$server" 2>/dev/null && break
    sleep 0.05
done
[ -n "$port" ] || { echo "bundle test: the static server did not start: $(cat "$work/server.log")"; exit 1; }
QUENBALO_PAGE_URL="http://127.0.0.1:$port/" node tests/web/browser_test.mjs "$work/page" "$shots"
