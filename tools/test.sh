#!/usr/bin/env bash
# Installs what is missing (with the window-test tools), builds, makes the Debian package, and runs every
# test. Besides the test build and the package's it builds the game once as a Release build (warnings are
# errors there too) and once with the sanitizers, under which it runs the GoogleTest tests again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/tools/build/install-deps.sh" test

"$root/tools/build.sh" -DMIRANDEL_TESTS=ON -DMIRANDEL_BENCH=ON -DMIRANDEL_WERROR=ON
# The package test checks the package that tools/package.sh makes in build-package/.
"$root/tools/package.sh" >/dev/null
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

# What a user or a packager builds: the game and the replay driver, optimised; built only.
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DMIRANDEL_WERROR=ON \
  -DMIRANDEL_TESTS=OFF -DMIRANDEL_BENCH=OFF >/dev/null
cmake --build "$root/build-release" -j"$jobs"

# The core, the replay driver and the tests under AddressSanitizer and UndefinedBehaviorSanitizer; the
# real-window and installation tests need the SDL program and stay with the test build above.
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DMIRANDEL_SANITIZE=ON \
  -DMIRANDEL_WERROR=ON -DMIRANDEL_TESTS=ON -DMIRANDEL_BENCH=OFF >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs" --target mirandel_tests
export LSAN_OPTIONS="suppressions=$root/tools/build/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs" --exclude-regex '^(window|install)_'
