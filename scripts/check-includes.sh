#!/usr/bin/env bash
# Includes point one way: each folder of src/ may include itself and the folders below it, never one above.
set -u
cd "$(dirname "$0")/.."
declare -A allowed=(
    [engine]="engine"
    [platform]="platform engine"
    [data]="data engine"
    [present]="present data engine"
    [core]="core present data platform engine"
    [games]="games core present data platform engine"
    [ui]="ui core present data platform engine"
    [app]="app ui games core present data platform engine"
)
status=0
for folder in "${!allowed[@]}"; do
    while IFS=: read -r file line text; do
        target=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$text")
        if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
            echo "$file:$line: src/$folder may not include $target/ (includes point one way)"
            status=1
        fi
    done < <(grep -rnE '^#include "[a-z]+/' "src/$folder")
done
exit $status
