#!/usr/bin/env bash
# A second profile that shares the cloud folder starts signed out; its player opens the options, the account and
# signs in with the mouse on the real window, and the first profile's clear arrives and is still there after a
# restart. Needs a display. Usage: sign-in-brings-progress.sh LAUNCHER
set -euo pipefail
launcher=$1
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
# shellcheck source=tests/host/mouse.sh
. "$(dirname "$0")/mouse.sh"
mkdir -p "$work/cloud" "$work/A" "$work/B"

sql() { sqlite3 "$1/store.db" "$2"; }
seed() {
    sql "$1" "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL);
              INSERT OR REPLACE INTO store VALUES ('$2', '$3');"
}
# PIPE's first stage (Brisko_7, first digit) as the profile holds it.
pipe_first() { sql "$1" "SELECT substr(value, 1, 1) FROM store WHERE key = 'Brisko_7'"; }

# A clears PIPE stage 1 and, signed in as every first run is, leaves it in the cloud.
seed "$work/A" Brisko_7 "1$(printf '0%.0s' $(seq 449))"
SDL_VIDEODRIVER=offscreen "$launcher" --profile "$work/A" --cloud-dir "$work/cloud" --size 360x640 --frames 300 \
    >"$work/A.out" 2>&1 || fail "A ended badly"
[ -n "$(ls -A "$work/cloud")" ] || fail "A left nothing in the cloud"

# B has played before and signed out.
seed "$work/B" NotFirstGame 1
seed "$work/B" IsGoogleLogin 0
"$launcher" --profile "$work/B" --cloud-dir "$work/cloud" --size 360x640 >"$work/B.out" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --class java | head -n 1) || fail "no window opened"
sleep 4
[ "$(pipe_first "$work/B")" != 1 ] || fail "B had A's clear before signing in"
tap 150 750 # the weekly gift that a new day offers
tap 221 139 # the options button of the home screen
tap 360 445 # the account row
tap 360 775 4 # sign in
kill -0 "$game" || fail "the game ended after signing in"
kill -TERM "$game"
wait "$game" || true
game=
[ "$(pipe_first "$work/B")" = 1 ] || fail "signing in did not bring A's clear"
[ "$(sql "$work/B" "SELECT value FROM store WHERE key = 'IsGoogleLogin'")" = 1 ] || fail "the sign-in was not kept"

SDL_VIDEODRIVER=offscreen "$launcher" --profile "$work/B" --cloud-dir "$work/cloud" --size 360x640 --frames 240 \
    >"$work/B2.out" 2>&1 || fail "the restart ended badly"
[ "$(pipe_first "$work/B")" = 1 ] || fail "the restart lost A's clear"
! grep -E 'WARNING|FATAL|Exception|Could not' "$work"/*.out || fail "a run complained"
