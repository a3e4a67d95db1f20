#!/usr/bin/env bash
# Installs the Debian packages that building and testing Glimforge need, when any is missing.
exec "$(dirname "$0")/install-missing.sh" build tests benchmarks
