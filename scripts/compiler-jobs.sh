#!/usr/bin/env bash
# Prints how many compilers to run at once: $GLIMFORGE_JOBS when set, otherwise one per
# processor, but no more than one per GiB of available memory (a Qt compiler takes up
# to about 0.8 GB).
set -euo pipefail
if [ -n "${GLIMFORGE_JOBS:-}" ]; then
  echo "$GLIMFORGE_JOBS"
  exit 0
fi
processors=$(nproc)
memory=$(($(sed -n 's/^MemAvailable: *\([0-9]*\) kB/\1/p' /proc/meminfo) / 1048576))
jobs=$((processors < memory ? processors : memory))
echo $((jobs > 0 ? jobs : 1))
