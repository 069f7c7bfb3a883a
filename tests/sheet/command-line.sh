#!/bin/sh
# The sheet maker as the screenshot script calls it: what it writes, and how it refuses bad input.
set -u
sheet=$1
picture=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
# The width of a PNG, from its header.
widthOf() {
    od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}

"$sheet" --title "Two" --columns 2 --width 100 "$folder/two.png" "$picture" "$picture" || fail "a sheet of two failed"
[ "$(widthOf "$folder/two.png")" -eq $((16 + 2 * (100 + 16))) ] || fail "two columns of 100 are $(widthOf "$folder/two.png") wide"
"$sheet" --plain --width 90 "$folder/plain.png" "$picture" || fail "a plain picture failed"
[ "$(widthOf "$folder/plain.png")" -eq 90 ] || fail "a plain picture is $(widthOf "$folder/plain.png") wide"

echo "not a picture" >"$folder/text.png"
"$sheet" "$folder/out.png" "$picture" "$folder/text.png" 2>"$folder/err"
[ $? -eq 1 ] && grep -q 'text.png is not a readable PNG' "$folder/err" || fail "a bad picture is not named"
[ -e "$folder/out.png" ] && fail "a sheet was written despite a bad picture"
"$sheet" --plain "$folder/out.png" "$picture" "$picture" 2>"$folder/err"
[ $? -eq 2 ] && grep -q -- '--plain takes one picture' "$folder/err" || fail "--plain with two pictures is not refused"
"$sheet" "$folder/missing/deeper/out.png" "$picture" || fail "the sheet's folder is not made"
echo "passed"
