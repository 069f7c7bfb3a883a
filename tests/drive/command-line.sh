#!/bin/sh
# The driver as scripts call it: its exit statuses, its messages, and the same monkey run twice.
set -u
drive=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

printf 'wait 0.5\ntap 10\nget Key\n' >"$folder/broken.txt"
"$drive" "$folder/broken.txt" >"$folder/out" 2>"$folder/err"
status=$?
[ "$status" -eq 1 ] || fail "a failing line exits with $status"
grep -q '^.*broken.txt:2: tap 10: expected: tap X Y$' "$folder/err" || fail "the failing line is not named: $(cat "$folder/err")"
[ -s "$folder/out" ] && fail "the lines after the failing one ran"

[ "$(echo 'get Key' | "$drive" --set Key=some=value -)" = "Key=some=value" ] || fail "--set does not reach the store"
[ "$(printf 'wait 3\nget IsGoogleLogin\n' | "$drive" -)" = "IsGoogleLogin=1" ] || fail "the start does not sign in"
[ "$(printf 'wait 3\nget IsGoogleLogin\n' | "$drive" --signed-out -)" = "IsGoogleLogin=0" ] ||
    fail "--signed-out does not start signed out"

"$drive" --size 720 - </dev/null 2>"$folder/err"
[ $? -eq 2 ] && grep -q -- '--size 720: expected WxH' "$folder/err" || fail "a bad --size is not refused"
"$drive" --date 2026-13-01T10:00 - </dev/null 2>"$folder/err"
[ $? -eq 2 ] && grep -q -- '--date 2026-13-01T10:00: expected YYYY-MM-DDThh:mm' "$folder/err" || fail "a bad --date is not refused"
"$drive" "$folder/none.txt" 2>"$folder/err"
[ $? -eq 1 ] && grep -q 'none.txt cannot be read' "$folder/err" || fail "a missing script is not reported"

"$drive" --monkey 200 --seed 3 >"$folder/first" || fail "the monkey failed: $(cat "$folder/first")"
"$drive" --monkey 200 --seed 3 >"$folder/second"
cmp -s "$folder/first" "$folder/second" || fail "the same monkey played differently"

echo "passed"
