#!/usr/bin/env bash
# Builds the browser page into build-web/page and serves it on http://localhost:8000/ (Python's http.server)
# until stopped with Ctrl+C. Usage: tools/web.sh [--build] [--port N] [--native DIR]
#   --build       only build the page
#   --port N      serve on port N instead of 8000
#   --native DIR  take the glyph and CP932 tools from this native build folder instead of build-web/native
# The saved games stay in the browser (IndexedDB) per address: keep the same port to find them again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
serve=1
port=8000
native="$root/build-web/native"
while [ $# -gt 0 ]; do
  case "$1" in
    --build) serve=0 ;;
    --port) port="$2"; shift ;;
    --native) native=$(realpath -m "$2"); shift ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "tools/web.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
"$root/tools/build/install-deps.sh" web
. "$root/tools/build/compiler-cache.sh"
jobs=$(nproc)

# The native tools that write the page's tables.
"$root/tools/build/native-tools.sh" "$native"

# The page. Emscripten's JavaScript optimiser finds Debian's acorn only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
# Configured every time (a few seconds), so that the native folder given last is the one used.
emcmake cmake -S "$root/web" -B "$root/build-web/wasm" -DCMAKE_BUILD_TYPE=Release \
  -DMIRANDEL_NATIVE_BUILD="$native" -DMIRANDEL_PAGE_DIR="$root/build-web/page" >/dev/null
cmake --build "$root/build-web/wasm" -j"$jobs"
echo "The page is in build-web/page"
[ "$serve" = 1 ] || exit 0
echo "Serving Mirandel on http://localhost:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web/page"
