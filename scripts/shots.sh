#!/bin/sh
# Drives the game into each of its screens, in both skins, and writes build/shots/SCREEN-skinN.png.
# Usage: scripts/shots.sh [DRIVER [FOLDER]]
set -eu
cd "$(dirname "$0")/.."
drive=${1:-build/bin/lumidor-drive}
shots=${2:-build/shots}

# One screen a line: its name, a tab, and the script lines that lead to it, separated by ";".
screens=$(printf '%s\n' \
    "start	home" \
    "dezadiri-start	home;stage 3 0 1;wait 0.5" \
    "dezadiri-small	home;stage 3 0 3;wait 1" \
    "dezadiri-largest	home;stage 3 8 50;wait 0.5" \
    "dezadiri-mid	home;stage 3 8 50;drag 209 916 284 916;drag 209 916 284 916;drag 284 916 360 916;drag 57 992 57 840;wait 1" \
    "dezadiri-cleared	home;stage 3 0 7;solve;wait 0.5")

mkdir -p "$shots"
echo "$screens" | while IFS="	" read -r name steps; do
    for skin in 0 1; do
        file="$shots/$name-skin$skin.png"
        printf '%s\nshot %s\n' "$steps" "$file" | tr ';' '\n' | "$drive" --set CurrentSkin=$skin - ||
            { echo "shots: the screen \"$name\" in skin $skin failed" >&2; exit 1; }
        echo "$file"
    done
done
