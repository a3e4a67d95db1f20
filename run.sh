#!/usr/bin/env bash
# Installs what is missing, builds, and starts the wizard.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-debian.sh
scripts/build.sh
exec "${GLIMFORGE_BUILD:-build}/src/glimforge" "$@"
