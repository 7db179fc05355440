#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A HandBrakeCLI of another version for the preset tests: it answers --version with the text of
# the file "version" beside it, lists presets of its own (two of them for hardware that no test
# machine has) and offers the encoders x264 and x265. Each call is logged to "calls" beside it.
# With a file "slow" beside it, the preset list takes a few seconds, as on a busy machine.
here=$(dirname "$0")
echo "$1" >>"$here/calls"
case "$1" in
--version)
    echo "[00:00:00] hb_init: starting libhb thread"
    echo "HandBrake $(cat "$here/version")"
    ;;
--preset-list)
    if [ -e "$here/slow" ]; then sleep 3; fi
    printf '%s\n' "[00:00:01] reading /usr/share/" "Other/" "    Gamma 720p" \
        "        A description." "    Beta 480p" "Hardware/" "    H.265 NVENC 1080p" \
        "    H.265 QSV 1080p" >&2
    ;;
--help)
    printf '%s\n' "   -e, --encoder <string>  Select video encoder:" \
        "                               x264" "                               x265" \
        "       --encoder-preset <string>"
    ;;
*)
    exit 2
    ;;
esac
