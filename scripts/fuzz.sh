#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a while on seeds that the build makes: scripts/fuzz.sh [seconds] [target...]
# The corpora grow in build/fuzz/corpus/, and what makes a target fail is kept in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-10}
shift || true
targets=("$@")
((${#targets[@]} > 0)) || targets=(data_file bmp pcx font format template definition)

scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

build=build/fuzz
bin=$build/bin
"$bin/fuzz_seeds" "$build/seeds"

seeds_of() {
    case $1 in
    data_file) echo "$bin/i18n.vdf" "$bin/velform.vdf" "$build/seeds/data_file"/* ;;
    pcx) echo "$bin"/*.pcx ;;
    font) echo "$bin"/*.FNT ;;
    template) echo designer/resources/templates/*.txt ;;
    definition) echo examples/*.def ;;
    *) echo "$build/seeds/$1"/* ;;
    esac
}

for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    findings=$build/findings/$target
    mkdir -p "$corpus" "$findings"
    # shellcheck disable=SC2046
    cp -n $(seeds_of "$target") "$corpus/"
    echo "Fuzzing $target for $seconds s"
    "$bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" 2>&1 | grep -E '^(stat::number_of_executed_units|==|SUMMARY)|ERROR' || true
    if compgen -G "$findings/*" >/dev/null; then
        echo "The $target fuzzer found inputs that fail: $findings" >&2
        exit 1
    fi
done
