#!/usr/bin/env bash
# A player's first minute, with real mouse events on the real window: from the home list to the first game, its first
# package and its first stage, which the finger clears line by line; the result screen follows, the game is closed,
# and the next start still holds the clear. Needs a display. Usage: clear-a-stage.sh LAUNCHER
set -euo pipefail
launcher=$1
work=$(mktemp -d)
profile="$work/profile"
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
# shellcheck source=tests/host/mouse.sh
. "$(dirname "$0")/mouse.sh"

cleared() {
    sqlite3 "$profile/store.db" "SELECT substr(value, 1, 1) FROM store WHERE key = 'Brisko_0'"
}

"$launcher" --profile "$profile" --size 360x640 >"$work/first.out" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --class java | head -n 1) || fail "no window opened"
# The game's window is the host's only one. The start switches input on after its loading.
sleep 4

tap 150 750 # the first day of the weekly gift, which a first start offers
tap 360 880 # the first game on the home list
tap 360 960 # its first package
tap 92 1058 # its first stage, the teaching one
# Five lamps a column; the teaching stage takes the colours in order, each from its bottom lamp to its top one.
for x in 88 224 360 496 632; do
    drag $x 420 $x 556 $x 692 $x 828 $x 964
done
sleep 4
kill -0 "$game" || fail "the game ended during the stage"
kill -TERM "$game"
wait "$game" || true
game=
[ "$(cleared)" = 1 ] || fail "the cleared stage was not saved"

"$launcher" --profile "$profile" --size 360x640 --frames 240 >"$work/second.out" 2>&1 || fail "the restart ended badly"
[ "$(cleared)" = 1 ] || fail "the restart lost the clear"
! grep -E 'WARNING|FATAL|Exception|Could not' "$work"/*.out || fail "a run complained"
