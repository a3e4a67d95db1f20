#!/usr/bin/env bash
# Configures (the default preset) and builds Glimforge into build/ (or $GLIMFORGE_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${GLIMFORGE_BUILD:-build}
cmake --preset default -B "$build" "$@"
cmake --build "$build"
