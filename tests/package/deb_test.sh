#!/usr/bin/env bash
# The .deb as a player's machine unpacks it: made from this build with CPack,
# checked by lintian (no error, no warning), unpacked into a temporary root
# (dpkg -x), its launcher entry and metadata validated, its manual page read,
# and the installed binary run headless from there, moved away, so
# it can only find its assets from its own folder; then the same install with
# an index file gone fails in one line.
# usage: tests/package/deb_test.sh BUILD_DIR
set -euo pipefail
build="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "deb test: FAIL: $*"
    exit 1
}

for tool in cpack dpkg-shlibdeps desktop-file-validate appstreamcli lintian man; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/deps installs it"
done

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb="$(echo "$work"/out/quenbalo_*.deb)"
version="$("$build/quenbalo" --version)"
version="${version#quenbalo }"
expected="quenbalo_${version}_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected" ] || fail "the package is $(basename "$deb"), not $expected"
depends="$(dpkg-deb -f "$deb" Depends)"
grep -q 'libsdl2-2.0-0' <<<"$depends" || fail "its dependencies miss SDL2: $depends"
grep -q 'libcpp-httplib' <<<"$depends" || fail "its dependencies miss the board's HTTP: $depends"
grep -q 'libsdl2-mixer-2.0-0' <<<"$depends" || fail "its dependencies miss the mixer: $depends"
# As root lintian says so on a line of its own; the package's findings are the rest.
lintian --allow-root --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian failed"; }
if grep -v '^running with root privileges' "$work/lintian.log" | grep -q .; then
    cat "$work/lintian.log"
    fail "lintian has findings"
fi

dpkg -x "$deb" "$work/root"
usr="$work/root/usr"
id=example.quenbalo.Quenbalo
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "the desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
    { cat "$work/as.log"; fail "the metadata"; }
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata's release is not $version"
exec_line="$(sed -n 's/^Exec=//p' "$usr/share/applications/$id.desktop")"
[ -x "$usr/games/${exec_line%% *}" ] || fail "the desktop entry starts $exec_line, not in /usr/games"
grep -q "<binary>${exec_line%% *}</binary>" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata names another binary than $exec_line"
man_text="$(MANWIDTH=80 man --warnings -l "$usr/share/man/man6/quenbalo.6.gz" 2>&1)" ||
    fail "the manual page does not read: $man_text"
grep -q -- '--verbose' <<<"$man_text" || fail "the manual page is not the --help text"
for size in 16 32 48 64 128 256; do
    [ -s "$usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no ${size}px icon"
done

# The board's client is a module of its own: TLS is not loaded at every start.
[ -f "$usr/lib/games/quenbalo/board_http.so" ] || fail "no board module in /usr/lib/games/quenbalo"
if readelf -d "$usr/games/quenbalo" | grep -E 'NEEDED.*(ssl|crypto|httplib)'; then
    fail "the game itself links TLS"
fi

mv "$usr" "$work/moved"
run() { env -u QUENBALO_ASSETS "$work/moved/games/quenbalo" --headless --save-dir "$work/save" "$@"; }
run --steps 300 --seed 1 --trace "$work/trace.jsonl" || fail "the installed game exited $?"
grep -q '"name":"room_menu"' "$work/trace.jsonl" || fail "the installed game never reached the menu"
[ -s "$work/save/quenbalo.ini" ] || fail "the installed game kept no save file"

rm "$work/moved/share/quenbalo/rooms.json"
status=0
out="$(run --steps 5 2>&1)" || status=$?
if [ "$status" -ne 1 ] || [ "$(wc -l <<<"$out")" -ne 1 ] || ! grep -q '^quenbalo: .*rooms.json' <<<"$out"; then
    fail "without rooms.json: exit $status and: $out"
fi
echo "deb test: $expected unpacks, validates and plays from its own folder"
