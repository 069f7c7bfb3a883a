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
    "link-5-start	home;stage 0 0 1;wait 1" \
    "link-5-play	home;stage 0 0 2;drag 88 420 88 556 88 692 224 692 224 828 360 828;drag 88 828 88 964 224 964 360 964;wait 0.5" \
    "link-5-cleared	home;stage 0 0 2;solve;wait 2.5" \
    "link-10-start	home;stage 0 15 1;wait 0.5" \
    "link-10-play	home;stage 0 15 1;drag 54 386 54 454 54 522 122 522 122 590;drag 54 590 54 658 122 658 190 658 190 590 190 522 258 522 258 454 258 386 190 386;drag 54 726 122 726 190 726 258 726 326 726 394 726 462 726 462 658 462 590 394 590 394 522;drag 54 862 54 794 122 794 190 794 258 794 326 794 326 862 326 930 394 930 462 930 530 930 598 930 598 862 598 794;wait 0.5" \
    "link-10-cleared	home;stage 0 15 1;solve;wait 2.5")

mkdir -p "$shots"
echo "$screens" | while IFS="	" read -r name steps; do
    for skin in 0 1; do
        file="$shots/$name-skin$skin.png"
        printf '%s\nshot %s\n' "$steps" "$file" | tr ';' '\n' | "$drive" --set CurrentSkin=$skin - ||
            { echo "shots: the screen \"$name\" in skin $skin failed" >&2; exit 1; }
        echo "$file"
    done
done
