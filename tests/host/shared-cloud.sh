#!/usr/bin/env bash
# Two profiles that share a cloud folder, each with clears the other lacks, take turns as a player would: whichever
# starts first, both end with every clear of both, and snapshots that were cut off, are too large or hold garbage
# change nothing. Usage: shared-cloud.sh LAUNCHER
set -euo pipefail
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen
# Long enough for the start, the cloud load and the merge that follows it.
frames=300

fail() {
    echo "FAILED: $1"
    tail -n 20 "$work"/*/*.out
    exit 1
}

# One game's progress: 450 digits, all 0 but the given cells (cell = package row x 50 + stage - 1).
progress() {
    local digits
    digits=$(printf '0%.0s' $(seq 450))
    while [ $# -gt 0 ]; do
        digits="${digits:0:$1}$2${digits:$(($1 + 1))}"
        shift 2
    done
    echo "$digits"
}

# The store as the game keeps it, holding the stages this profile has cleared.
seed() {
    local profile=$1 key=$2 digits=$3
    mkdir -p "$profile"
    sqlite3 "$profile/store.db" "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL);
                                 INSERT OR REPLACE INTO store VALUES ('$key', '$digits');"
}

cell() {
    sqlite3 "$1/store.db" "SELECT substr(value, $(($3 + 1)), 1) FROM store WHERE key = '$2'"
}

play() {
    local round=$1 profile=$2
    "$launcher" --profile "$round/$profile" --cloud-dir "$round/cloud" --size 360x640 --frames $frames \
        >"$round/$profile.$(date +%s%N).out" 2>&1 || fail "$profile ended badly"
}

# A cleared PIPE stage 1 and HUE stage 1 of the first tab; B the same HUE stage of the second tab (the same cell)
# and UNCROSS stage 50 of its ninth package. Brisko_7 is PIPE, Brisko_10 HUE, Brisko_11 UNCROSS.
round() {
    local round="$work/$1" first=$2 second=$3
    mkdir -p "$round/cloud"
    seed "$round/A" Brisko_7 "$(progress 0 1)"
    seed "$round/A" Brisko_10 "$(progress 0 1)"
    seed "$round/B" Brisko_10 "$(progress 0 2)"
    seed "$round/B" Brisko_11 "$(progress 449 1)"
    # Of a third device: cut off before its end, too large, and not progress at all. Each would clear PIPE stage 2.
    progress 1 1 | tr -d '\n' >"$round/cloud/BrisKo_7.cut.snapshot"
    printf '3%.0s' $(seq 70000) >"$round/cloud/BrisKo_7.large.snapshot"
    echo >>"$round/cloud/BrisKo_7.large.snapshot"
    { printf '5#'; printf 'Q%.0s' $(seq 28); printf '^@:'; printf 'Q%.0s' $(seq 6299); echo; } \
        >"$round/cloud/BrisKo_7.garbage.snapshot"
    play "$round" "$first"
    play "$round" "$second"
    play "$round" "$first"
    for profile in A B; do
        [ "$(cell "$round/$profile" Brisko_7 0)" = 1 ] || fail "$profile lost PIPE stage 1 ($first first)"
        [ "$(cell "$round/$profile" Brisko_10 0)" = 3 ] || fail "$profile lost a tab of HUE stage 1 ($first first)"
        [ "$(cell "$round/$profile" Brisko_11 449)" = 1 ] || fail "$profile lost UNCROSS 9-50 ($first first)"
        [ "$(cell "$round/$profile" Brisko_7 1)" = 0 ] || fail "$profile took PIPE stage 2 from a spoiled snapshot"
    done
}

round a-first A B &
a=$!
round b-first B A &
b=$!
wait $a || exit 1
wait $b || exit 1
# The host names each snapshot it skips; anything else is a complaint.
! grep -h -v 'A snapshot was skipped' "$work"/*/*.out | grep -E 'WARNING|Warning|FATAL|Exception|exception' ||
    fail "a run complained"
grep -q 'is incomplete' "$work"/a-first/*.out || fail "the cut snapshot was not noticed"
grep -q 'is too large' "$work"/a-first/*.out || fail "the large snapshot was not noticed"
