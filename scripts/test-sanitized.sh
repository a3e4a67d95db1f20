#!/usr/bin/env bash
# Builds the core and window tests with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitized/ (or $GLIMFORGE_SANITIZED_BUILD) and runs
# them once (window tests offscreen). Any error the sanitizers find fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh
scripts/install-missing.sh clang-14 libclang-rt-14-dev

build=${GLIMFORGE_SANITIZED_BUILD:-build-sanitized}
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Light optimisation and line tables only: the build is most of the run, and the reports
# still name the lines.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only $sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
# The tests, and the program one of them starts with the setup and screen saver programs
# its packages carry.
cmake --build "$build" --target core_tests gui_tests glimforge setup_program glimvane_programs_placed

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
