#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the source tree with dpkg-buildpackage, as Debian
# builds it, and checks it: lintian finds no error and no warning, it depends on what every run
# needs and recommends the rest, its program is stripped (the symbols are in the -dbgsym package)
# and hardened, and the unpacked program starts and tells the package's version.
# Usage: debian-package.sh <source folder> <build folder>
set -euo pipefail
source=$1
build=$2
# Always the same folder, so that ccache finds the objects of the last run under the same paths.
work=$build/debian-package
rm -rf "$work"
mkdir -p "$work/reelbatcher"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# The source as it stands, without any build folder in it.
tar -C "$source" --exclude=.git --exclude-tag-all=CMakeCache.txt -cf - . |
    tar -C "$work/reelbatcher" -xf -

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
if command -v ccache >/dev/null; then
    # debhelper gives the build a home of its own: ccache is told where its cache is.
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
(cd "$work/reelbatcher" && dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 ||
    { tail -n 60 "$work/build.log" >&2; fail "dpkg-buildpackage failed"; }
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
package=$(ls "$work"/reelbatcher_*_"$arch".deb)
echo "made $(basename "$package")"

# lintian checks the .changes as it comes, with the packages and the .buildinfo it names.
lintian "$work"/reelbatcher_*_"$arch".changes >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
! grep -Eq '^[EW]: ' "$work/lintian.log" || fail "lintian found errors or warnings"

# Dependencies: HandBrakeCLI and the libraries; the tools that only some runs need are
# recommended.
depends=$(dpkg-deb -f "$package" Depends)
recommends=$(dpkg-deb -f "$package" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
names() { tr ',' '\n' <<<"$1" | sed -E 's/^ +//; s/[ (].*//' | sort; }
for wanted in handbrake-cli libqt6widgets6 libqt6core6; do
    grep -qx "$wanted" <<<"$(names "$depends")" || fail "does not depend on $wanted"
done
other=$(names "$depends" | grep -vx -e handbrake-cli -e 'lib.*' || true)
[ -z "$other" ] || fail "depends on more than HandBrakeCLI and libraries: $other"
[ "$(names "$recommends" | tr '\n' ' ')" = "openssh-client parallel qt6-translations-l10n rsync " ] ||
    fail "does not recommend exactly openssh-client, parallel, qt6-translations-l10n and rsync"

# The program alone was built, without the tests and without the update check.
cache=$work/reelbatcher/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)/CMakeCache.txt
grep -qx 'BUILD_TESTING:BOOL=OFF' "$cache" || fail "the package build built the tests"
grep -qx 'REELBATCHER_UPDATE_CHECK:BOOL=OFF' "$cache" || fail "the package has the update check"

dpkg -x "$package" "$work/root"
program=$work/root/usr/bin/reelbatcher
for file in usr/bin/reelbatcher usr/share/reelbatcher/defaultpresets.txt \
    usr/share/applications/org.reelbatcher.ReelBatcher.desktop \
    usr/share/metainfo/org.reelbatcher.ReelBatcher.metainfo.xml \
    usr/share/man/man1/reelbatcher.1.gz usr/share/doc/reelbatcher/copyright \
    usr/share/doc/reelbatcher/changelog.gz; do
    [ -e "$work/root/$file" ] || fail "the package lacks /$file"
done

# Stripped, with the debugging symbols under the program's build id in the -dbgsym package.
sections=$(readelf -SW "$program")
! grep -Eq ' \.(symtab|debug_info) ' <<<"$sections" || fail "the program is not stripped"
build_id=$(readelf -nW "$program" | sed -n 's/.*Build ID: //p')
[ -n "$build_id" ] || fail "the program has no build id"
symbols_package=$(dpkg -c "$work"/reelbatcher-dbgsym_*_"$arch".deb)
grep -qF "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$symbols_package" ||
    fail "the -dbgsym package lacks the program's debugging symbols"

# Hardened: position independent, read-only relocations bound at start, a stack protector, and
# every file compiled with Debian's flags, FORTIFY among them (the program calls no function
# whose buffer size the compiler knows, so the binary itself cannot show FORTIFY).
grep -Eq 'Type: +DYN' <<<"$(readelf -hW "$program")" || fail "the program is not position independent"
grep -q GNU_RELRO <<<"$(readelf -lW "$program")" || fail "the program has no read-only relocations"
grep -Eq 'BIND_NOW|Flags: .*\bNOW\b' <<<"$(readelf -dW "$program")" ||
    fail "the program is not bound at start"
grep -q __stack_chk_fail <<<"$(readelf --dyn-syms -W "$program")" ||
    fail "the program has no stack protector"
compiles=$(grep -E '/c\+\+ .* -o [^ ]+\.o -c ' "$work/build.log" || true)
[ -n "$compiles" ] || fail "the build log shows no compile command"
unhardened=$(grep -Ev -e '-D_FORTIFY_SOURCE=[23].*-fstack-protector-strong' \
    -e '-fstack-protector-strong.*-D_FORTIFY_SOURCE=[23]' <<<"$compiles" || true)
[ -z "$unhardened" ] || fail "compiled without FORTIFY or the stack protector: ${unhardened%%$'\n'*}"

# The unpacked program starts and tells the package's version.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)
echo "$version"
[ "$version" = "ReelBatcher $(dpkg-deb -f "$package" Version)" ] ||
    fail "the unpacked program's version is not the package's"
