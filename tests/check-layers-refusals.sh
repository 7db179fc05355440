#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/check-layers.sh on small trees of its own folders, each a fresh git repository in
# a temporary folder: it passes the tree whose includes its entries allow, and fails, naming
# what is wrong, an include that no entry allows, a folder of sources without an entry, and an
# entry whose folder does not exist.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
script=$repo/scripts/check-layers.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A tree with every folder of the program's sources, each with one header that includes nothing.
folders=$(git -C "$repo" ls-files '*.cpp' '*.h' | grep / | cut -d/ -f1 | sort -u |
    grep -vx -e tests -e benchmarks)
make_tree() {
    local tree=$1
    mkdir -p "$tree/scripts"
    cp "$script" "$tree/scripts/check-layers.sh"
    for folder in $folders; do
        mkdir -p "$tree/$folder"
        echo '#pragma once' >"$tree/$folder/plain.h"
    done
    git -C "$tree" init -q
}
add_all() { git -C "$1" add -A; }

failed=0
# expect <tree> <passes|fails> <words the message must hold, or empty>
expect() {
    local tree=$1 outcome=$2 words=$3 status=0
    add_all "$tree"
    "$tree/scripts/check-layers.sh" 2>"$tree.err" || status=$?
    if [ "$outcome" = passes ] && [ "$status" -ne 0 ]; then
        echo "FAIL: $tree should pass: $(cat "$tree.err")" >&2
        failed=1
    elif [ "$outcome" = fails ] && [ "$status" -eq 0 ]; then
        echo "FAIL: $tree should fail" >&2
        failed=1
    elif [ -n "$words" ] && ! grep -qF -- "$words" "$tree.err"; then
        echo "FAIL: $tree: the message lacks \"$words\": $(cat "$tree.err")" >&2
        failed=1
    fi
}

tree=$scratch/allowed
make_tree "$tree"
echo '#include "core/plain.h"' >>"$tree/settings/plain.h"
echo '#include "batch/plain.h"' >>"$tree/program/plain.h"
echo '#include <QString>' >>"$tree/core/plain.h"
expect "$tree" passes ""

tree=$scratch/upward
make_tree "$tree"
echo '#include "ui/plain.h"' >>"$tree/core/plain.h"
expect "$tree" fails 'core/plain.h:2: includes "ui/plain.h"'

tree=$scratch/sideways
make_tree "$tree"
echo '  #  include "startup/plain.h"' >>"$tree/intake/plain.h"
expect "$tree" fails 'intake/plain.h:2: includes "startup/plain.h"'

# Below it in an order of folders, but not among the folders that ui/ builds on.
tree=$scratch/unlistedEdge
make_tree "$tree"
echo '#include "network/plain.h"' >>"$tree/ui/plain.h"
expect "$tree" fails 'ui/plain.h:2: includes "network/plain.h"'

tree=$scratch/unlisted
make_tree "$tree"
mkdir "$tree/extra"
echo '#pragma once' >"$tree/extra/more.h"
expect "$tree" fails 'extra/ holds sources but has no entry'

tree=$scratch/missing
make_tree "$tree"
rm -r "$tree/handover"
expect "$tree" fails 'names handover/, which does not exist'

exit "$failed"
