#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source folder includes a header of a folder above it or beside it, naming the file
# and the include: each folder builds on the folders below it only. Run as the include_layers test.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first. The folders of one line stand side by side and include none of each other.
layers=(
    "core"
    "settings"
    "intake"
    "startup"
    "batch"
    "network notification handover"
    "presentation"
    "ui"
    "program"
)

declare -A rank
folders=()
for i in "${!layers[@]}"; do
    for folder in ${layers[i]}; do
        rank[$folder]=$i
        folders+=("$folder")
    done
done

failed=0
# Every folder of program sources has its layer; the tests and benchmarks stand outside.
for folder in $(git ls-files '*.cpp' '*.h' | grep / | cut -d/ -f1 | sort -u); do
    case $folder in tests | benchmarks) continue ;; esac
    if [ -z "${rank[$folder]+set}" ]; then
        echo "$folder/ holds sources but has no layer in $0" >&2
        failed=1
    fi
done

for folder in "${folders[@]}"; do
    if [ ! -d "$folder" ]; then
        echo "$0 names $folder/, which does not exist" >&2
        failed=1
        continue
    fi
    # file:line:#include "other/header.h"
    while IFS=: read -r file line text; do
        [[ $text =~ \"([^\"]*)\" ]] || continue
        header=${BASH_REMATCH[1]}
        other=${header%%/*}
        [ "$other" = "$header" ] && continue # beside the including file, not a folder's
        [ "$other" = "$folder" ] && continue
        if [ -z "${rank[$other]+set}" ]; then
            [ -d "$other" ] || continue # a system or generated path
            why="a folder that has no layer"
        elif [ "${rank[$other]}" -gt "${rank[$folder]}" ]; then
            why="a layer above $folder/"
        elif [ "${rank[$other]}" -eq "${rank[$folder]}" ]; then
            why="a layer beside $folder/"
        else
            continue
        fi
        echo "$file:$line: includes \"$header\": $other/ is $why" >&2
        failed=1
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" || true)
done
exit "$failed"
