#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's pictures from the SVG drawings beside this script into the PNG files
# that are committed and installed with the program (the build itself does not render).
#
# Needs rsvg-convert and the DejaVu fonts used by the two donation pictures:
#   apt-get install librsvg2-bin fonts-dejavu-core fonts-dejavu-extra
# Usage: resources/artwork/render.sh
set -euo pipefail

artwork="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
resources="$(dirname "$artwork")"
icons="$resources/linux/icons/hicolor"
app_id=org.reelbatcher.ReelBatcher

command -v rsvg-convert >/dev/null || {
    echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
    exit 1
}
for font in "DejaVu Sans:bold" "DejaVu Sans Condensed:bold"; do
    fc-list "$font" | grep -q . || {
        echo "font $font is missing: apt-get install fonts-dejavu-core fonts-dejavu-extra" >&2
        exit 1
    }
done

# render <svg> <png> <width> <height>
render() {
    rsvg-convert --width "$3" --height "$4" --format png --output "$2" "$artwork/$1"
}

# picture <name> <svg> <logical width> <logical height>: the three pixel densities
picture() {
    render "$2" "$resources/$1.png" "$3" "$4"
    render "$2" "$resources/$1@2x.png" $(($3 * 2)) $(($4 * 2))
    render "$2" "$resources/$1@3x.png" $(($3 * 3)) $(($4 * 3))
}

picture build1 build1.svg 32 32
picture reload reload.svg 32 32
picture telly_64 telly.svg 64 64
picture telly_128 telly.svg 128 128
picture paypaldonateen paypaldonateen.svg 259 62
picture buymesomething buymesomething.svg 259 62

# The desktop icon; the full drawing turns to mush below 32 pixels, so those use simpler ones.
for size in 16 22 24 32 48 64 128 256; do
    case "$size" in
    16) svg=telly-16.svg ;;
    22 | 24) svg=telly-small.svg ;;
    *) svg=telly.svg ;;
    esac
    mkdir -p "$icons/${size}x${size}/apps"
    render "$svg" "$icons/${size}x${size}/apps/$app_id.png" "$size" "$size"
done
mkdir -p "$icons/scalable/apps"
cp "$artwork/telly.svg" "$icons/scalable/apps/$app_id.svg"
