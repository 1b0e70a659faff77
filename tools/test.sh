#!/usr/bin/env bash
# Installs what is missing (with the window-test tools), builds, makes the Debian package, and runs every
# test. Three native builds, each for its own reason (docs/development.md): build/ for the tests,
# build-package/ the optimised program as a user or the Debian package has it, and build-sanitize/ the core
# and the GoogleTest tests under AddressSanitizer and UndefinedBehaviorSanitizer; and the Windows program
# with its zip and installer (build-windows/), which its Wine test runs. Warnings are errors in all, and
# all go through the compiler cache. The package's, the sanitizer's and the Windows builds run, at a lower
# priority, beside the tests of build/ that a busy machine cannot disturb (the browser page's test spends
# much of its time waiting).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/tools/build/install-deps.sh" test
. "$root/tools/build/compiler-cache.sh"

"$root/tools/build.sh" -DMIRANDEL_TESTS=ON -DMIRANDEL_BENCH=ON -DMIRANDEL_WERROR=ON
# The glyph tables' writer, which the browser page's and the Windows program's builds take from build/:
# built here, before anything else builds beside the tests.
cmake --build "$root/build" -j"$jobs" --target glyphgen >/dev/null

builds_log=$(mktemp)
background=""
cleanup() {
  if [ -n "$background" ]; then kill -- "-$background" 2>/dev/null || true; fi
  rm -f "$builds_log"
}
trap cleanup EXIT
# The other builds, one after the other, in a process group of their own so that a failing test stops them too.
set -m
nice -n 10 bash -c '
  set -euo pipefail
  root=$1 jobs=$2; shift 2
  "$root/tools/package.sh" --werror
  cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DMIRANDEL_SANITIZE=ON \
    -DMIRANDEL_WERROR=ON -DMIRANDEL_TESTS=ON -DMIRANDEL_BENCH=OFF "$@"
  cmake --build "$root/build-sanitize" -j"$jobs" --target mirandel_tests
  "$root/tools/windows.sh" --native "$root/build"
' bash "$root" "$jobs" "${cache_args[@]}" >"$builds_log" 2>&1 &
background=$!
set +m

# First the tests that no build beside them can disturb: the GoogleTest tests, the replay scripts, the
# generators and the browser page. The real window's and the installation's tests wait for the machine:
# a busy machine can make the window miss a press.
ctest --test-dir "$root/build" --output-on-failure -j"$jobs" --exclude-regex '^(window|install)_'
if ! wait "$background"; then
  background=""
  echo "The package's, the sanitizer's or the Windows build failed:" >&2
  tail -n 60 "$builds_log" >&2
  exit 1
fi
background=""
ctest --test-dir "$root/build" --output-on-failure --tests-regex '^(window|install)_'

# Under the sanitizers, the tests whose code they can reach (the label "once" marks the others).
export LSAN_OPTIONS="suppressions=$root/tools/build/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs" --label-exclude once
