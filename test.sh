#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (window tests offscreen).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-debian.sh
scripts/build.sh
ctest --test-dir "${GLIMFORGE_BUILD:-build}" --output-on-failure -j "$(nproc)"
