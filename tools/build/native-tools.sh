#!/usr/bin/env bash
# The native build that the browser page and the Windows program read their tables from: glyphgen (the glyph
# tables need the desktop's font code) and the game library's generated sources (the CP932 tables, the
# sprite sheet's pixels and the window icon). Configured once as a Release build without tests, then brought
# up to date. Used by tools/web.sh and tools/windows.sh.
# Usage: tools/build/native-tools.sh FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=$1
. "$root/tools/build/compiler-cache.sh"
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release -DMIRANDEL_TESTS=OFF -DMIRANDEL_BENCH=OFF \
    "${cache_args[@]}" >/dev/null
fi
cmake --build "$native" -j"$(nproc)" --target glyphgen mirandel_game
