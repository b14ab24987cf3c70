#!/usr/bin/env bash
# The store page address reaches the game as written, whatever it holds: each
# address below goes through the build's header and is printed back by a
# program compiled with it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$(dirname "$here")")"
compiler="${1:-c++}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '#include <cstdio>\n#include "store_url.hpp"\nint main() { std::fputs(QUENBALO_STORE_URL, stdout); }\n' \
    >"$work/print.cpp"
status=0
while IFS= read -r url; do
    cmake -DURL="$url" -DOUT="$work/store_url.hpp" -P "$root/cmake/store_url.cmake"
    "$compiler" -std=c++20 -I"$work" "$work/print.cpp" -o "$work/print"
    got="$("$work/print")"
    if [ "$got" != "$url" ]; then
        echo "store_url_test: $url came back as $got"
        status=1
    fi
done <<'URLS'
https://quenbalo.example/store
https://a.example/x;y?z=1&w=2
https://a.example/"quoted"
https://a.example/back\slash\n\"
https://a.example/$(touch pwned);`id`
https://a.example/@text@ ${URL} 'single'
URLS
exit "$status"
