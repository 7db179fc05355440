#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual X screen and checks that its main window carries what ties it
# to its desktop entry: the window class that the entry names and an icon of its own.
# Usage: window-identity.sh <reelbatcher executable> <desktop entry>
set -euo pipefail
program=$1
entry=$2
work=$(mktemp -d)
xvfb=""
started=""
cleanup() {
    local status=$?
    if [ -n "$started" ]; then kill "$started" 2>/dev/null; wait "$started" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The remembered donation keeps the about window away; no update check is made.
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
printf '1\n\n[output]\n\n[v]\n3.6\n[p]\np:\nc:0\n\n' >"$work/config/rlb-prefs.ini"
printf '[options]\ncheckForUpdates=false\n' >"$work/config/rlb-options.ini"
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$program" &
started=$!
window=""
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --pid "$started" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }

class=$(xprop -id "$window" WM_CLASS)
echo "$class"
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { echo "the desktop entry names no StartupWMClass" >&2; exit 1; }
[[ "$class" == *"\"$wanted\""* ]] || { echo "WM_CLASS does not name $wanted" >&2; exit 1; }

# The icon property holds at least one picture, which xprop names with its size.
# The icon follows the window's first paint.
icon=""
for _ in $(seq 600); do
    icon=$(xprop -id "$window" -notype _NET_WM_ICON | grep -o 'Icon ([1-9][0-9]* x [1-9][0-9]*)' || true)
    [ -n "$icon" ] && break
    sleep 0.1
done
echo "${icon:-no icon}"
[ -n "$icon" ] || { echo "the window has no icon" >&2; exit 1; }
echo "window identity as expected"
