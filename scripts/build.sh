#!/usr/bin/env bash
# Configures and builds Glimforge into build/ (or $GLIMFORGE_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${GLIMFORGE_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build"
