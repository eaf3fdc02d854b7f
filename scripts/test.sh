#!/usr/bin/env bash
# Builds everything under the sanitizers and runs every test. Arguments go to ctest. Needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
