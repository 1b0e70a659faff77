#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/
# and runs each for a bounded time on its corpus. The seeds and every input that ever crashed live in
# tests/data/fuzz/<target>/ (replayed by the ordinary tests); new crashing or hanging inputs are copied
# there, and the script then fails.
# Usage: tools/fuzz.sh [seconds per target, default 60] [target ...]   (targets: the names in fuzz/*_fuzz.cpp)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
"$root/tools/build/install-deps.sh" fuzz
. "$root/tools/build/compiler-cache.sh"

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIRANDEL_TESTS=OFF -DMIRANDEL_BENCH=OFF "${cache_args[@]}" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*_fuzz.cpp; do n=$(basename "$f"); targets+=("${n%_fuzz.cpp}"); done
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzz}"

failed=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"       # what the fuzzer learns, kept between runs
  artifacts="$build/artifacts/$t/"
  regression="$root/tests/data/fuzz/$t"
  mkdir -p "$corpus" "$artifacts" "$regression"
  echo "== $t: $seconds s"
  if ! "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$corpus" "$regression" 2>"$build/${t}_fuzz.log"; then
    failed=1
    tail -n 30 "$build/${t}_fuzz.log"
  fi
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|cov:|#[0-9]+ +DONE)' "$build/${t}_fuzz.log" | tail -n 3 || true
  for a in "$artifacts"crash-* "$artifacts"timeout-* "$artifacts"oom-* "$artifacts"leak-*; do
    [ -e "$a" ] || continue
    cp "$a" "$regression/"
    echo "new regression input: tests/data/fuzz/$t/$(basename "$a")"
    failed=1
  done
done
exit $failed
