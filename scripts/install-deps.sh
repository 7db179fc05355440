#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing ReelBatcher need, when missing.
# Usage: scripts/install-deps.sh run|test|bench
set -euo pipefail

build=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev)
run=(handbrake-cli parallel openssh-client rsync qt6-translations-l10n)
# The package test builds the Debian package with debhelper and checks it with lintian; the manual
# page test renders the page with man; the accessibility test listens on the desktop's accessibility
# bus (at-spi2-core).
test=(ccache clang-format git handbrake-cli parallel ffmpeg util-linux xvfb xauth xdotool x11-utils desktop-file-utils
      appstream openssl dbus at-spi2-core python3-pyatspi qt6-translations-l10n openssh-server
      openssh-client rsync iproute2 build-essential debhelper dpkg-dev lintian man-db)
bench=(handbrake-cli parallel ffmpeg xvfb libx11-dev openssh-server openssh-client rsync iproute2)

case "${1:-}" in
run) wanted=("${build[@]}" "${run[@]}") ;;
test) wanted=("${build[@]}" "${test[@]}") ;;
bench) wanted=("${build[@]}" "${bench[@]}") ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"

# The tests start sshd processes of their own; installing the server must not leave this machine
# with a system sshd it did not have.
if [[ " ${missing[*]} " == *" openssh-server "* ]]; then
    if [ -d /run/systemd/system ]; then
        "${sudo[@]}" systemctl disable --now ssh.service ssh.socket >/dev/null 2>&1 || true
    elif [ -x /etc/init.d/ssh ]; then
        "${sudo[@]}" /etc/init.d/ssh stop >/dev/null 2>&1 || true
    fi
fi
