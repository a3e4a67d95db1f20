#!/usr/bin/env bash
# Installs the Debian packages that building and testing Glimforge need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libgumbo-dev libicu-dev libssl-dev
  xvfb xauth fonts-liberation2
  nsis g++-mingw-w64-x86-64-posix
)
# The setup program is compiled with this NSIS, so that the same script gives the same
# Setup.exe byte for byte on every machine.
declare -A pinned=([nsis]=3.08-3+deb12u1)

missing=()
for package in "${packages[@]}"; do
  version=${pinned[$package]:-}
  installed=$(dpkg-query -W -f='${Status} ${Version}' "$package" 2>/dev/null || true)
  if [[ $installed != "install ok installed"* ]] || { [ -n "$version" ] && [ "${installed##* }" != "$version" ]; }; then
    missing+=("$package${version:+=$version}")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends --allow-downgrades "${missing[@]}"
