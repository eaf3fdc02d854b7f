#!/usr/bin/env bash
# Builds the gallery of controls and shows it. Arguments go to the program, such as -ve:31 for 640 x 480.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh"
(cd "$root" && cmake --preset release && cmake --build --preset release --target gallery)
exec "$root/build/release/bin/gallery" "$@"
