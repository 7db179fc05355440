#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page describes every option and argument of `reelbatcher --help` in the same words,
# and no option that the program lacks, and its heading names the version that --version prints.
# Usage: manual-page.sh <reelbatcher> <reelbatcher.1>
set -euo pipefail
program=$1
page=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One "name<TAB>description" line per entry of an indented list: a name at the list's margin (the
# indentation of its first line), two spaces or more, its description, which may go on in the
# lines below, indented further.
entries() {
    awk '
        function flush() { if (name != "") print name "\t" text; name = "" }
        /^ *$/ { flush(); next }
        {
            line = $0; sub(/^ +/, "", line); indent = length($0) - length(line)
            if (margin == "") margin = indent
            if (indent > margin) { text = (text == "" ? line : text " " line); next }
            flush()
            split(line, parts, /  +/); name = parts[1]
            text = substr(line, length(name) + 1); sub(/^ +/, "", text)
        }
        END { flush() }'
}

# English texts, whatever the desktop's language; no window system is needed to print them.
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C LANGUAGE= "$program" --help >"$work/help.txt"
sed -n '/^Options:$/,/^$/p; /^Arguments:$/,/^$/p' "$work/help.txt" | grep -v ':$' |
    entries | sort >"$work/help-entries"

# Wide enough that no description wraps, and each section heading starts at the margin.
LC_ALL=C MANWIDTH=1000 man --no-hyphenation --no-justification -l "$page" | col -bx |
    sed -n '/^OPTIONS$/,/^[A-Z]/p' | grep -v '^[A-Z]' | entries | sort >"$work/page-entries"

[ -s "$work/help-entries" ] || { echo "no option read from --help" >&2; exit 1; }
echo "--help lists:"
cat "$work/help-entries"

status=0
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)
heading=$(sed -n 's/^\.TH [^ ]* 1 [^ ]* "\([^"]*\)".*/\1/p' "$page")
[ "$heading" = "$version" ] || {
    echo "the manual page is of \"$heading\", the program says \"$version\"" >&2
    status=1
}
while IFS= read -r entry; do
    grep -qxF -- "$entry" "$work/page-entries" || {
        echo "the manual page does not describe, in the same words: $entry" >&2
        status=1
    }
done <"$work/help-entries"
cut -f1 "$work/help-entries" >"$work/help-names"
while IFS=$'\t' read -r name _; do
    [[ "$name" == -* && "$name" != "--" ]] || continue
    grep -qxF -- "$name" "$work/help-names" || {
        echo "the manual page describes an option that --help does not list: $name" >&2
        status=1
    }
done <"$work/page-entries"
exit $status
