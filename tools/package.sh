#!/usr/bin/env bash
# Installs what is missing, builds the game in build-package/ as a Release build for the prefix /usr with
# Debian's compiler and linker flags (the hardening ones among them), and makes the Debian package there
# with CPack: build-package/mirandel_<version>-<revision>_<arch>.deb.
# Usage: tools/package.sh [--werror]   (--werror: warnings are errors, as the test command builds it; this
# one optimised build is both the package and the check that a user's Release build compiles cleanly)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
werror=OFF
if [ "${1:-}" = --werror ]; then werror=ON; fi
"$root/tools/build/install-deps.sh" play
. "$root/tools/build/compiler-cache.sh"
# Every hardening flag Debian has; dpkg-buildflags maps the folder it is run in to "." in the debug
# information.
cd "$root"
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S "$root" -B "$root/build-package" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DMIRANDEL_TESTS=OFF -DMIRANDEL_BENCH=OFF -DMIRANDEL_WERROR="$werror" "${cache_args[@]}" \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$root/build-package" -j"$(nproc)"
(cd "$root/build-package" && cpack >/dev/null)
ls "$root"/build-package/mirandel_*.deb
