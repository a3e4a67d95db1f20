#!/usr/bin/env bash
# Installs the Debian packages of the named purposes (scripts/debian-packages) that are not
# installed yet, or not in the version a package is held to (with sudo unless root).
set -euo pipefail
lists=$(dirname "$0")/debian-packages
missing=()
for purpose in "$@"; do
  if ! line=$(grep -E "^$purpose:" "$lists"); then
    echo "No purpose \"$purpose\" in $lists; its purposes: $(sed -n 's/^\([a-z-]*\):.*/\1/p' "$lists" | xargs)" >&2
    exit 2
  fi
  for entry in ${line#*:}; do
    package=${entry%%=*}
    version=${entry#"$package"}
    version=${version#=}
    installed=$(dpkg-query -W -f='${Status} ${Version}' "$package" 2>/dev/null || true)
    if [[ $installed != "install ok installed"* ]] || { [ -n "$version" ] && [ "${installed##* }" != "$version" ]; }; then
      [[ " ${missing[*]} " == *" $entry "* ]] || missing+=("$entry")
    fi
  done
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends --allow-downgrades "${missing[@]}"
