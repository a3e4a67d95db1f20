#!/usr/bin/env bash
# Pictures of every wizard page under a virtual X server, for a look by eye.
# Usage: tools/screenshots.sh [BUILD_FOLDER] [OUTPUT_FOLDER]
set -euo pipefail
build=${1:-build}
output=${2:-screenshots}
mkdir -p "$output"
xvfb-run -a -s "-screen 0 1024x768x24" "$build/tools/glimforge_screenshots" "$output"
echo "Pictures written to $output/"
