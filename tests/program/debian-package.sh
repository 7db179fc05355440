#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of this build, checks what it depends on, unpacks it into a throwaway
# root and starts the unpacked program.
# Usage: debian-package.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
package=$(ls "$work"/out/reelbatcher_*.deb)
echo "made $(basename "$package")"

depends=$(dpkg-deb -f "$package" Depends)
recommends=$(dpkg-deb -f "$package" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
for wanted in handbrake-cli parallel libqt6widgets6; do
    grep -Eq "(^|, )$wanted( |,|\$)" <<<"$depends" || { echo "does not depend on $wanted" >&2; exit 1; }
done
for wanted in openssh-client rsync; do
    [[ "$recommends" == *"$wanted"* ]] || { echo "does not recommend $wanted" >&2; exit 1; }
done

dpkg -x "$package" "$work/root"
for file in usr/bin/reelbatcher usr/share/reelbatcher/defaultpresets.txt \
    usr/share/applications/org.reelbatcher.ReelBatcher.desktop \
    usr/share/metainfo/org.reelbatcher.ReelBatcher.metainfo.xml usr/share/doc/reelbatcher/LICENSE; do
    [ -e "$work/root/$file" ] || { echo "the package lacks /$file" >&2; exit 1; }
done
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/reelbatcher" --version)
echo "$version"
[ "$version" = "ReelBatcher 3.6" ] || { echo "the unpacked program did not start" >&2; exit 1; }
