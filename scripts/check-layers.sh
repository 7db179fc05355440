#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source folder includes a header of a folder that its entry below does not name,
# naming the file and the include; also when a folder of sources has no entry, or an entry names
# a folder that does not exist. Run as the include_layers test.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each folder of program sources, and the folders whose headers it may include (its own always).
declare -A allowed=(
    [core]=""
    [settings]="core"
    [intake]="core"
    [startup]="core"
    [batch]="core settings"
    [presentation]="core batch"
    [network]="startup"
    [notification]="batch"
    [handover]=""
    [ui]="core settings intake startup batch presentation"
    [program]="core settings intake startup batch notification handover ui"
)

failed=0
# The tests and benchmarks stand outside: they may include any folder.
for folder in $(git ls-files '*.cpp' '*.h' | grep / | cut -d/ -f1 | sort -u); do
    case $folder in tests | benchmarks) continue ;; esac
    if [ -z "${allowed[$folder]+set}" ]; then
        echo "$folder/ holds sources but has no entry in $0" >&2
        failed=1
    fi
done

for folder in $(printf '%s\n' "${!allowed[@]}" | sort); do
    if [ ! -d "$folder" ]; then
        echo "$0 names $folder/, which does not exist" >&2
        failed=1
        continue
    fi
    for other in ${allowed[$folder]}; do
        if [ -z "${allowed[$other]+set}" ]; then
            echo "$0 lets $folder/ include $other/, which has no entry" >&2
            failed=1
        fi
    done
    # file:line:#include "other/header.h"
    while IFS=: read -r file line text; do
        [[ $text =~ \"([^\"]*)\" ]] || continue
        header=${BASH_REMATCH[1]}
        other=${header%%/*}
        [ "$other" = "$header" ] && continue # beside the including file, not a folder's
        [ "$other" = "$folder" ] && continue
        [ -d "$other" ] || continue # a system or generated path
        [[ " ${allowed[$folder]} " == *" $other "* ]] && continue
        echo "$file:$line: includes \"$header\": $folder/ may include only: ${allowed[$folder]:-none}" >&2
        failed=1
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" || true)
done
exit "$failed"
