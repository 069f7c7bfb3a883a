#!/bin/sh
# Drives the game into each of its screens, in both skins, and writes build/shots/SCREEN-skinN.png.
# Usage: scripts/shots.sh [DRIVER [FOLDER]]
set -eu
cd "$(dirname "$0")/.."
drive=${1:-build/bin/lumidor-drive}
shots=${2:-build/shots}

# One screen a line: its name, a tab, the script lines that lead to it, separated by ";", and, after another tab, any
# options of the driver (a screen size). A screen whose game cannot be driven yet is passed over, and says so.
help="tap 75 1220"
screens=$(printf '%s\n' \
    "start	home" \
    "start-tall	home	--size 720x1560" \
    "hud-stage	home;stage 0 0 5;wait 2" \
    "hud-stage-tall	home;stage 0 0 5;wait 2	--size 720x1560" \
    "hud-stage-bulbs	home;stage 3 0 10;wait 2" \
    "hud-stage-list	home;stage 0 0 5;wait 1;back;wait 2" \
    "hud-package-list	home;stage 0 0 5;wait 1;back;wait 1;back;wait 2" \
    "howto-pairs	home;stage 0 0 5;wait 1;$help;wait 1" \
    "howto-pairs-page2	home;stage 0 0 5;wait 1;$help;wait 1;drag 560 672 160 672;wait 1" \
    "howto-bulbs	home;stage 3 0 10;wait 1;$help;wait 1")

mkdir -p "$shots"
echo "$screens" | while IFS="	" read -r name steps options; do
    for skin in 0 1; do
        file="$shots/$name-skin$skin.png"
        # shellcheck disable=SC2086 # the options are words
        if ! said=$(printf '%s\nshot %s\n' "$steps" "$file" | tr ';' '\n' |
            "$drive" --set CurrentSkin=$skin ${options:-} - 2>&1 >/dev/null); then
            case $said in
            *"no game "*" yet"*) echo "shots: \"$name\" passed over: $said" >&2; continue ;;
            esac
            echo "$said" >&2
            echo "shots: the screen \"$name\" in skin $skin failed" >&2
            exit 1
        fi
        echo "$file"
    done
done
