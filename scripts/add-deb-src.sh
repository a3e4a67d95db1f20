#!/usr/bin/env bash
# apt-get source needs a deb-src entry: adds one for Debian's sources beside the machine's
# own when none is there (with sudo unless root).
set -euo pipefail
if grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  exit 0
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "Adding a deb-src entry for Debian's sources"
$sudo tee /etc/apt/sources.list.d/glimforge-deb-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
$sudo apt-get update -q
