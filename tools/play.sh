#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with any options given (tools/play.sh --help).
# The game keeps the saved games in its game folder (${XDG_DATA_HOME:-~/.local/share}/mirandel), which it
# makes and enters itself; run from the build tree, it finds the music, the effects and the sample parks in
# the source tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build/install-deps.sh" play
# A built game whose sources have not changed since starts at once; anything newer than the program is
# built first.
game="$root/build/mirandel"
if [ ! -x "$game" ] || [ -n "$(find "$root/src" "$root/assets" "$root/tools/build/embed.cmake" "$root/tools/build/sheetpixels" \
  "$root/po" "$root/CMakeLists.txt" -newer "$game" -print -quit)" ]; then
  "$root/tools/build.sh" -DMIRANDEL_TESTS=OFF -DMIRANDEL_BENCH=OFF -DMIRANDEL_WERROR=OFF
fi
exec "$game" "$@"
