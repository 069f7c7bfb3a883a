#!/bin/sh
# Builds the fuzz targets, seeds each one's corpus from the content, and runs them, three at a time (FUZZ_JOBS=N for
# another number):
#   scripts/fuzz.sh [SECONDS] [KIND...]        (600 seconds each, every kind, by default)
# A finding is written to build/fuzz/found/KIND/; each run's last lines go to build/fuzz/logs/KIND.log.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
stages="vuveridur honeycell oneline slide reziviveduz fillonline pipe unblock mazedash hue uncross rollersplat tangram"
kinds=${*:-"table map snapshot remote stored-values store-file $(for g in $stages; do printf 'stage-%s ' "$g"; done)"}
out=build/fuzz

[ -d build/assets ] || { echo "the fuzz targets play over the packed content: run make test (or make run) first" >&2; exit 1; }
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz -j 3

# The first three stages of every package of a table, numbered as the first three of the first package.
rows() { # FILE PACKAGE
    awk -v first=$(($2 * 50 + 2)) -F, 'NR == 1 {
            print; for (i = 1; i <= NF; i++) if ($i ~ /^(stage|Stage|MapIndex|Index)\r?$/) column = i; next }
        NR >= first && NR < first + 3 { if (column) $column = NR - first + 1; print }' OFS=, "$1"
}
seed() { # KIND FILE [SECOND-FILE | -]
    mkdir -p "$out/corpus/$1"
    for package in $(seq 0 17); do
        [ "$(wc -l < "$2")" -gt $((package * 50 + 1)) ] || break
        { rows "$2" "$package"
          if [ "${3:-}" = - ]; then :; elif [ -n "${3:-}" ]; then printf '%%%%\n'; rows "$3" "$package"; fi
        } > "$out/corpus/$1/package-$package"
    done
}
data=content/stages/data
seed stage-vuveridur $data/linkdata.csv
seed stage-honeycell $data/Honeycell.csv
seed stage-oneline $data/OneLine.csv
seed stage-slide $data/Slide.csv
seed stage-reziviveduz $data/Square.csv
seed stage-fillonline $data/fillonline.csv
seed stage-pipe $data/pipedata.csv
seed stage-unblock $data/unblock.csv
seed stage-mazedash $data/MazeRun.csv
seed stage-hue $data/HueData.csv $data/HueLockData.csv
seed stage-uncross $data/uncross.csv
seed stage-rollersplat $data/rollersplat.csv
seed stage-tangram $data/TangramData.csv
for file in "$out"/corpus/stage-tangram/*; do { printf '%%%%\n'; cat $data/TangramColor.csv; } >> "$file"; done
mkdir -p "$out/corpus/map" "$out/corpus/table"
for package in $(seq 1 9); do
    for first in 1 24 48; do
        m=content/stages/map/$package
        { cat "$m"/$first.map; printf '%%%%\n'; cat "$m"/$((first + 1)).map; printf '%%%%\n'; cat "$m"/$((first + 2)).map; } \
            > "$out/corpus/map/package-$package-$first"
    done
done
for table in content/tables/*.csv; do head -c 4096 "$table" > "$out/corpus/table/$(basename "$table")"; done
cp "$out"/corpus/stage-*/package-0 "$out/corpus/table/" 2>/dev/null || true
for kind in stage-vuveridur stage-pipe stage-hue; do cp "$out/corpus/$kind/package-0" "$out/corpus/table/$kind"; done
# The host's own: snapshots, configurations and stored values of the kinds the game writes.
cp -r tests/fuzz/seeds/. "$out/corpus/"
mkdir -p "$out/corpus/store-file"
profile=$(mktemp -d)
printf 'home\nstage 7 0 1\nsolve\nwait 4\n' | build/bin/lumidor-drive --profile "$profile" - >/dev/null
cp "$profile/store.db" "$out/corpus/store-file/after-a-clear"
rm -rf "$profile"

mkdir -p "$out/logs"
# As the sanitizer tests run: the system's font and driver libraries keep what they cache.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
for kind in $kinds; do echo "$kind"; done | xargs -P "${FUZZ_JOBS:-3}" -I KIND sh -c "
    mkdir -p $out/found/KIND $out/corpus/KIND
    $out/bin/fuzz-KIND -max_total_time=$seconds -print_final_stats=1 -timeout=30 -rss_limit_mb=4096 \
        -artifact_prefix=$out/found/KIND/ $out/corpus/KIND > $out/logs/KIND.log 2>&1
    echo \"KIND: exit \$?, \$(grep -c . $out/logs/KIND.log) lines; \$(grep -E '^(#[0-9]+.*(DONE|pulse)|stat::number_of_executed_units)' $out/logs/KIND.log | tail -1)\"
"
