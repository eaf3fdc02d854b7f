#!/usr/bin/env bash
# Installs whichever of the packages that Orvo is built and tested with are missing.
set -euo pipefail

packages=(
    git g++ cmake ninja-build ccache
    libsdl2-dev libsodium-dev pkg-config libfreetype-dev libx11-dev xfonts-75dpi xfonts-base
    libgtest-dev libgmock-dev xvfb xdotool x11-apps x11-xkb-utils
    clang-format clang-tidy clang libclang-rt-14-dev
    libbenchmark-dev
)

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Make sure that the equivalents of these packages are installed:"
    printf '  %s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
