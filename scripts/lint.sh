#!/usr/bin/env bash
# Checks the layout of the sources, the direction of their includes, and what clang-tidy finds.
# With file arguments, clang-tidy looks at those alone.
set -euo pipefail
cd "$(dirname "$0")/.."

sources() { git ls-files --cached --others --exclude-standard -- "$@"; }

check_format() { sources '*.cpp' '*.hpp' | xargs clang-format --dry-run --Werror; }

# A floor may not include one that comes later in this list, and only host/ may include the system's headers.
check_floors() {
    local floors=(foundation platform windows controls containers dialogs application) above
    for ((i = 0; i < ${#floors[@]} - 1; ++i)); do
        above=$(IFS='|' && echo "${floors[*]:i+1}")
        if git grep --untracked -nE "#include [\"<]($above|designer)/" -- "framework/${floors[i]}"; then
            return 1
        fi
    done
    if git grep --untracked -nE "#include [\"<]($(IFS='|' && echo "${floors[*]}"))/" -- host; then
        return 1
    fi
    ! git grep --untracked -nE '#include <(SDL|sys/|unistd|fcntl|dirent)' -- framework designer mapbuilder examples
}

check_tidy() {
    cmake --preset release >/dev/null
    # The sources include what the build generates.
    cmake --build build/release --target orvo_framework_names >/dev/null
    if (($# > 0)); then printf '%s\n' "$@"; else sources '*.cpp' ':!tests'; fi |
        xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy --quiet -p build/release 2> >(grep -v ' generated\.$' >&2)
}

check_format
check_floors || { echo "The includes above point up a floor, or past host/." >&2 && exit 1; }
check_tidy "$@"
