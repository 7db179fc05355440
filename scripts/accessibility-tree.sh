#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes what a screen reader is told of the about window, of the main window's status line
# after a run and of a row's menu: first as Qt gives it, then as the desktop's accessibility bus (AT-SPI, which Orca
# reads) holds it, on a virtual screen with a session bus and an accessibility bus of its own.
# Usage: scripts/accessibility-tree.sh [build folder] [text folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/accessibility}
tool="$build/tests/ui/accessibletree"
scripts/install-deps.sh test
cmake --build "$build" --target accessibletree >/dev/null
mkdir -p "$out"

# The registry daemon that the bus starts greets on the same output; its line is left out.
onTheBus() {
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" dbus-run-session -- \
        tests/ui/with-accessibility-bus.sh "$@" 2>/dev/null | grep -v '^SpiRegistry daemon'
}

for window in about status rowmenu; do
    case "$window" in
    about) file="$out/about-window.txt" ;;
    status) file="$out/status-line.txt" ;;
    rowmenu) file="$out/row-menu.txt" ;;
    esac
    {
        echo "# As Qt gives it (tests/ui/accessibletree $window)"
        echo
        onTheBus "$tool" "$window"
        echo
        echo "# As the accessibility bus holds it (tests/ui/atspi-tree.py, the parts that show)"
        echo
        onTheBus /usr/bin/python3 tests/ui/atspi-tree.py "$tool" "$window"
    } >"$file"
    echo "saved $file"
done
