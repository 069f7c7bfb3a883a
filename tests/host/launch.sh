#!/usr/bin/env bash
# Starts the game as a player does, with Java's JNI checks on. Needs a display. Usage: launch.sh LAUNCHER LIBRARY
set -euo pipefail
launcher=$1 library=$2
work=$(mktemp -d)
profile="$work/프로필 💡"
first=
trap '[ -z "$first" ] || kill -KILL "$first"; rm -rf "$work"' EXIT
export JDK_JAVA_OPTIONS=-Xcheck:jni LC_ALL=C ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11

fail() {
    echo "FAILED: $1"
    tail -n 40 "$work"/*.out
    exit 1
}

[ "$(nm -D --defined-only --format=just-symbols "$library")" = JNI_OnLoad ] ||
    fail "the library exports more than its entry"

"$launcher" --profile "$profile" --size 360x640 --frames 3 >"$work/frames.out" 2>&1 || fail "a short run ended badly"
grep -q '^frames drawn: [1-3]$' "$work/frames.out" || fail "no frame was drawn"
[ -f "$profile/store.db" ] || fail "the store is not in the profile"

# A sound system with no device to offer, whatever the machine has, is said once, in one line of the game's own.
: >"$work/no-devices.conf"
ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH="$work/no-devices.conf" "$launcher" --profile "$work/silent" --size 360x640 \
    --frames 3 >"$work/silent.out" 2>&1 || fail "a run without a sound device ended badly"
[ "$(grep -v -e '^frames drawn: ' -e '^NOTE: Picked up JDK_JAVA_OPTIONS' "$work/silent.out")" = \
    'lumidor warning: no sound device: playing silently' ] || fail "a missing sound device was not said in one line"

"$launcher" --profile "$work/busy" --size 360x640 >"$work/first.out" 2>&1 &
first=$!
until [ -e "$work/busy/store.db-wal" ]; do
    kill -0 "$first" || fail "the game ended before it opened its store"
    sleep 0.1
done
"$launcher" --profile "$work/busy" --frames 1 >"$work/second.out" 2>&1 &&
    fail "a second instance ran on the same profile"
grep -q 'already running' "$work/second.out" || fail "the second instance did not say why it left"

kill -TERM "$first"
wait "$first" || true
first=
# The store's write-ahead log goes only when it is closed in order.
[ ! -e "$work/busy/store.db-wal" ] || fail "SIGTERM did not close the store"

! grep -E 'WARNING|Warning|FATAL|Exception|exception|Could not|in time' "$work"/*.out || fail "a run complained"
