#!/usr/bin/env bash
# Builds the core and window tests with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitized/ (or $GLIMFORGE_SANITIZED_BUILD) and runs
# them once (window tests offscreen). Any error the sanitizers find fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh build tests sanitizers

build=${GLIMFORGE_SANITIZED_BUILD:-build-sanitized}
# The sanitizers preset: light optimisation and line tables only, since the build is most
# of the run and the reports still name the lines.
cmake --preset sanitizers -B "$build"
# The tests, and the program one of them starts, with its whole application folder:
# the setup program and the screen saver programs its packages carry.
cmake --build "$build" --target core_tests gui_tests glimforge
ctest --preset sanitizers --test-dir "$build" -j "$(nproc)"
