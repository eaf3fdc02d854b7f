#!/usr/bin/env bash
# Builds the release programs with their benchmarks, and runs every benchmark: each measures a piece of work
# against its yardstick in the same run. With --smoke each runs once and briefly, to show that it still works.
#
#   scripts/bench.sh [--smoke] [benchmark options, such as --benchmark_filter=Repaint]
set -euo pipefail
cd "$(dirname "$0")/.."

minimum=(--benchmark_min_time=1)
if [[ ${1:-} == --smoke ]]; then
    minimum=(--benchmark_min_time=0.001)
    shift
fi

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target orvo_bench desktop_bench
for program in orvo_bench desktop_bench; do
    build/release/bin/$program "${minimum[@]}" "$@"
done
