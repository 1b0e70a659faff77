#!/usr/bin/env bash
# Installs what is missing (with the window-test tools), builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" test
"$root/tools/build.sh" -DMIRANDEL_TESTS=ON -DMIRANDEL_BENCH=ON
cd "$root/build"
ctest --output-on-failure -j"$(nproc)"
