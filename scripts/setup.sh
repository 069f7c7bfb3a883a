#!/usr/bin/env bash
# Installs the Debian packages of packages.txt, and those given as arguments, that this machine lacks.
set -euo pipefail

mapfile -t wanted < <(grep -v '^#' "$(dirname "$0")/packages.txt")
wanted+=("$@")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Install the equivalents of these packages yourself: ${wanted[*]}" >&2
    exit 0
fi

installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Lumidor needs these packages, and there is no sudo to install them with: ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing the packages that Lumidor needs${as_root[*]:+ (through sudo)}: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
