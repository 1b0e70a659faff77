#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with any options given (tools/play.sh --help).
# Saved games live in the game folder (${XDG_DATA_HOME:-~/.local/share}/mirandel), which is the game's
# working directory; the music, the effects and the sample parks are found in the source tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" play
"$root/tools/build.sh" -DMIRANDEL_TESTS=OFF -DMIRANDEL_BENCH=OFF -DMIRANDEL_WERROR=OFF
gamedir="${XDG_DATA_HOME:-$HOME/.local/share}/mirandel"
mkdir -p "$gamedir"
cd "$gamedir"
exec "$root/build/mirandel" "$@"
