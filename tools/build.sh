#!/usr/bin/env bash
# Configures and builds Mirandel into build/ (optimised, with debug info); extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/build/compiler-cache.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cache_args[@]}" "$@" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
