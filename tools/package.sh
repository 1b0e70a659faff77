#!/usr/bin/env bash
# Installs what is missing, builds the game as a Release build in build-package/ and makes the Debian
# package there with CPack: build-package/mirandel_<version>_<arch>.deb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build/install-deps.sh" play
cmake -S "$root" -B "$root/build-package" -DCMAKE_BUILD_TYPE=Release -DMIRANDEL_TESTS=OFF \
  -DMIRANDEL_BENCH=OFF -DMIRANDEL_WERROR=OFF >/dev/null
cmake --build "$root/build-package" -j"$(nproc)"
(cd "$root/build-package" && cpack >/dev/null)
ls "$root"/build-package/mirandel_*.deb
