#!/usr/bin/env bash
# Installs the Debian packages of packages.txt, and those given as arguments, that this machine lacks, and fetches the
# label fonts.
set -euo pipefail

mapfile -t wanted < <(grep -v '^#' "$(dirname "$0")/packages.txt")
wanted+=("$@")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Install the equivalents of these packages yourself: ${wanted[*]}" >&2
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then as_root=(sudo); fi

install_missing() {
    local installed missing=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in "${wanted[@]}"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ] && [ ${#as_root[@]} -eq 0 ]; then
        echo "Lumidor needs these packages, and there is no sudo to install them with: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing the packages that Lumidor needs${as_root[*]:+ (through sudo)}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The label fonts (Poppins, under the SIL Open Font License) come from a pinned npm package and are checked against
# their known digests. Without them the game runs with the system font, so a failure here is only reported.
fetch_fonts() {
    local fonts package=@expo-google-fonts/poppins@0.4.1 work
    fonts="$(dirname "$0")/../.cache/fonts"
    [ -f "$fonts/Poppins-Regular.ttf" ] && [ -f "$fonts/Poppins-Medium.ttf" ] && return 0
    # Not in packages.txt: where Node.js comes from elsewhere, its own npm stands in, and Debian's would clash with it.
    if ! command -v npm >/dev/null && { [ "$(id -u)" -eq 0 ] || [ ${#as_root[@]} -gt 0 ]; }; then
        echo "Installing npm for the label fonts${as_root[*]:+ (through sudo)}"
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm \
            >/dev/null || true
    fi
    if ! command -v npm >/dev/null; then
        echo "npm is missing, so the Poppins fonts cannot be fetched and labels will use the system font." >&2
        return 0
    fi
    work=$(mktemp -d)
    # Without retries a registry that cannot be reached answers at once instead of after a minute, on every command.
    if ! (cd "$work" && npm pack --silent --fetch-retries=0 --fetch-timeout=30000 "$package" >/dev/null 2>&1 &&
          tar -xzf ./*.tgz package/400Regular/Poppins_400Regular.ttf package/500Medium/Poppins_500Medium.ttf \
              package/LICENSE_FONT &&
          sha256sum --quiet -c - <<'DIGESTS'
707fdc5c8bab57a90061c6a8ed7b70d5ffb82fc810e994e79f90bace890c255a  package/400Regular/Poppins_400Regular.ttf
8d909883de81344e0fbcfef30e931872e92d9aeecdf85b6dcf6e0b28c078e98e  package/500Medium/Poppins_500Medium.ttf
DIGESTS
         ); then
        echo "The Poppins fonts could not be fetched from npm ($package), so labels will use the system font." >&2
        rm -rf "$work"
        return 0
    fi
    mkdir -p "$fonts"
    cp "$work/package/400Regular/Poppins_400Regular.ttf" "$fonts/Poppins-Regular.ttf"
    cp "$work/package/500Medium/Poppins_500Medium.ttf" "$fonts/Poppins-Medium.ttf"
    cp "$work/package/LICENSE_FONT" "$fonts/OFL.txt"
    rm -rf "$work"
    echo "Fetched the Poppins fonts ($package)."
}

install_missing
fetch_fonts
