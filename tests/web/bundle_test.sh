#!/usr/bin/env bash
# The page bundle as a host would serve it: unzipped and served by a static
# server of someone else's (Caddy) that sends the bundle's gzip and Brotli
# copies as they are, set up as HOSTING.md says, then played by the browser
# test, which holds the download until the menu to its budget.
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
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
cat >"$work/Caddyfile" <<CADDY
{
	admin off
	auto_https off
}
http://127.0.0.1:$port {
	root * $work/page
	file_server {
		precompressed br gzip
	}
	@named path_regexp \.[0-9a-f]{12}\.[a-z0-9]+$
	header @named Cache-Control "public, max-age=31536000, immutable"
	@entry path / /index.html /sw.js /manifest.webmanifest /icons/*
	header @entry Cache-Control no-cache
}
CADDY
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    caddy run --config "$work/Caddyfile" --adapter caddyfile >"$work/server.log" 2>&1 &
server=$!
up=""
for _ in $(seq 200); do # until it takes connections
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then up=1; break; fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
[ -n "$up" ] || { echo "bundle test: the static server did not start: $(cat "$work/server.log")"; exit 1; }
QUENBALO_PAGE_URL="http://127.0.0.1:$port/" QUENBALO_MENU_BYTES=2500000 \
    node tests/web/browser_test.mjs "$work/page" "$shots"
