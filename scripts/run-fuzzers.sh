#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang (the core with the fuzzer's coverage,
# AddressSanitizer and UndefinedBehaviorSanitizer) into build-fuzz/ (or $GLIMFORGE_FUZZ_BUILD)
# and runs each for $GLIMFORGE_FUZZ_SECONDS seconds (30), starting from its seed corpus.
# Fails on the first crash, leak or broken property; the input that did it is kept in the
# build folder's fuzz-artifacts/ and printed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh build tests fuzzers

build=${GLIMFORGE_FUZZ_BUILD:-build-fuzz}
seconds=${GLIMFORGE_FUZZ_SECONDS:-30}
harnesses=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')

cmake --preset fuzzers -B "$build"
cmake --build "$build" --target fuzzers

artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for harness in $harnesses; do
  echo "== $harness: ${seconds} s"
  # New inputs go to a scratch corpus; the seeds in the repository are only read.
  mkdir -p "$work/$harness"
  if ! "$build/fuzz/$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$artifacts/$harness-" -print_final_stats=1 \
       "$work/$harness" "fuzz/corpus/$harness" > "$work/$harness.log" 2>&1; then
    tail -n 60 "$work/$harness.log"
    echo "$harness failed; the input is in $artifacts/" >&2
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$work/$harness.log" || true
done
echo "All $(echo "$harnesses" | wc -w) fuzzers ran ${seconds} s each without a crash."
