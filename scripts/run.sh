#!/usr/bin/env bash
# Builds the designer and starts it: run.sh [file.vdf]. The option -ve:31 gives a screen of 640 x 480.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh"
(cd "$root" && cmake --preset release && cmake --build --preset release --target lumo32)
exec "$root/build/release/bin/lumo32" "$@"
