#!/bin/sh
# Drives the game into each of its screens, in both skins, and writes build/shots/SCREEN-skinN.png.
# Usage: scripts/shots.sh [DRIVER [FOLDER]]
set -eu
cd "$(dirname "$0")/.."
drive=${1:-build/bin/lumidor-drive}
shots=${2:-build/shots}

# One screen a line: its name, a tab, the driver's options (or -), a tab, and the script lines that lead to it,
# separated by ";". A screen whose game cannot be driven yet is named and passed over.
screens=$(printf '%s\n' \
    "start	-	home" \
    "result-first-clear	-	home;stage 0 0 2;solve;wait 3.5" \
    "result-level-up	--set UserExpData=250	home;stage 0 0 2;solve;wait 4.9" \
    "package-clear	-	home;stage 0 0 50;solve;wait 3.5;tap 360 700;wait 2.5" \
    "no-network	--offline	wait 3")

mkdir -p "$shots"
echo "$screens" | while IFS="	" read -r name options steps; do
    [ "$options" = "-" ] && options=""
    for skin in 0 1; do
        file="$shots/$name-skin$skin.png"
        # shellcheck disable=SC2086 # the options are words
        if ! error=$(printf '%s\nshot %s\n' "$steps" "$file" | tr ';' '\n' |
            "$drive" --set CurrentSkin=$skin $options - 2>&1 >/dev/null); then
            case "$error" in
            *"no game "*" yet"*) echo "shots: \"$name\" waits for its game" >&2; break ;;
            esac
            echo "$error" >&2
            echo "shots: the screen \"$name\" in skin $skin failed" >&2
            exit 1
        fi
        echo "$file"
    done
done
