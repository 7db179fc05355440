#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts ReelBatcher on a virtual screen (Xvfb) and saves pictures of its main window, its
# message window, its about window and its message window during a run with progress, of the
# main window under a dark Fusion palette and after a run in which some files failed, of the main
# window at a font one half as large again, of a French report, and of the message window during a
# run at 192 dpi on a 1024x768 screen, in English and in German, one file at a time and four files
# at once.
# Usage: scripts/screenshots.sh [build folder] [picture folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshots}
scripts/install-deps.sh test
mkdir -p "$out"

# The main window under a dark palette, as its test draws it.
REELBATCHER_SCREENSHOT_FOLDER="$out" QT_QPA_PLATFORM=offscreen \
    "$build/tests/ui/tst_mainwindow" readableUnderADarkPalette >/dev/null
echo "saved $out/main-window-dark.png"

# The main window after its test has run the test corpus through HandBrakeCLI: the rows of the
# broken files carry their note.
REELBATCHER_SCREENSHOT_FOLDER="$out" QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=900000 \
    "$build/tests/program/tst_program" rowsAfterACorpusRunByKeyboardAlone >/dev/null
echo "saved $out/after-run.png"

screen=:97
Xvfb "$screen" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
program=""
work=$(mktemp -d)
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$screen
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Prints "x y width height" of a window.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# Prints the message window that opens beside the main window $1, or fails after ten seconds.
# Window names are compared without regard to case, so the main window matches too.
messageWindowBeside() {
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name '^ReelBatcher$' | grep -vx "$1" | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Saves the screen area of a window as a PNG picture.
capture() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    ffmpeg -loglevel error -y -f x11grab -video_size "${w}x${h}" -i "$DISPLAY+$x,$y" \
        -frames:v 1 "$2"
    echo "saved $2 (${w}x${h})"
}

"$build/reelbatcher" &
program=$!

# At start the about window greets the user over the main window.
about=$(xdotool search --sync --onlyvisible --name '^About ReelBatcher')
main=$(xdotool search --sync --onlyvisible --name '^reelbatcher$')
sleep 1
capture "$about" "$out/about-window.png"

# The menu bar takes what the window has above its 454-pixel content area; the Close button
# sits at 261,414 (117 by 20) in that area.
read -r _ _ _ aboutHeight < <(geometry "$about")
menuBar=$((aboutHeight - 454))
xdotool mousemove --window "$about" $((261 + 58)) $((menuBar + 414 + 10)) click 1
sleep 1
capture "$main" "$out/main-window.png"

# Process without an output folder asks for one in the message window. The toolbar lies
# between the menu bar and the 690-pixel content area; Process is its first item.
read -r _ _ _ mainHeight < <(geometry "$main")
toolbar=$((mainHeight - 690 - menuBar))
xdotool mousemove --window "$main" 30 $((menuBar + toolbar / 2)) click 1
message=$(messageWindowBeside "$main") || { echo "the message window did not appear" >&2; exit 1; }
sleep 1
capture "$message" "$out/message-window.png"

kill "$program"
wait "$program" || true
program=""

# A run in progress: a clip long enough to watch, handed over as the program's argument, and an
# output folder and preset set through a preferences file of its own. The version line keeps the
# about window away.
mkdir -p "$work/config" "$work/runtime" "$work/converted"
chmod 700 "$work/runtime"
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=640x360:rate=30:duration=600 \
    -f lavfi -i sine=frequency=440:duration=600 -shortest "$work/Holiday at the sea.avi"
printf '1\n\n[output]\n%s/\n[v]\n3.6\n[p]\np:HQ 1080p30 Surround\nc:0\n\n' \
    "$work/converted" >"$work/config/rlb-prefs.ini"
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    "$build/reelbatcher" "$work/Holiday at the sea.avi" &
program=$!
main=$(xdotool search --sync --onlyvisible --name '^reelbatcher$')
sleep 1
xdotool mousemove --window "$main" 30 $((menuBar + toolbar / 2)) click 1
message=$(messageWindowBeside "$main") ||
    { echo "the message window did not appear during the run" >&2; exit 1; }
# Let the conversion get under way so that the bars and the estimate show.
sleep 6
capture "$message" "$out/progress.png"

# Quit through the program, so that it ends its HandBrakeCLI and removes the partial file.
xdotool windowfocus --sync "$main" key ctrl+q
wait "$program" || true
program=""

# The main window with fonts at 144 dpi, one half as large again, on this 1280x1024 screen: it
# opens no taller than the screen. The version line keeps the about window away.
mkdir -p "$work/large/config" "$work/large/runtime" "$work/large/state"
chmod 700 "$work/large/runtime"
printf '1\n\n[output]\n%s/\n[v]\n3.6\n[p]\n\nc:0\n\n' "$work/converted" \
    >"$work/large/config/rlb-prefs.ini"
QT_FONT_DPI=144 XDG_CONFIG_HOME="$work/large/config" XDG_RUNTIME_DIR="$work/large/runtime" \
    XDG_STATE_HOME="$work/large/state" "$build/reelbatcher" &
program=$!
main=$(xdotool search --sync --onlyvisible --name '^reelbatcher$')
sleep 1
capture "$main" "$out/main-window-large-font.png"
kill "$program"
wait "$program" || true
program=""

# A French report: a file whose result would replace it is refused, so the run ends at once with
# "Enregistrer le rapport..." below its report, and no conversion runs.
mkdir -p "$work/fr/config" "$work/fr/runtime" "$work/fr/state" "$work/fr/videos"
chmod 700 "$work/fr/runtime"
head -c 2000 /dev/urandom >"$work/fr/videos/Vacances.m4v"
printf '1\n\n[output]\n%s/\n[v]\n3.6\n[p]\n\nc:0\n\n' "$work/fr/videos" \
    >"$work/fr/config/rlb-prefs.ini"
LANG=fr_FR.UTF-8 LANGUAGE=fr XDG_CONFIG_HOME="$work/fr/config" \
    XDG_RUNTIME_DIR="$work/fr/runtime" XDG_STATE_HOME="$work/fr/state" \
    "$build/reelbatcher" "$work/fr/videos/Vacances.m4v" &
program=$!
main=$(xdotool search --sync --onlyvisible --name '^reelbatcher$')
sleep 1
xdotool mousemove --window "$main" 30 $((menuBar + toolbar / 2)) click 1
message=$(messageWindowBeside "$main") || { echo "the French report did not appear" >&2; exit 1; }
sleep 1
capture "$message" "$out/message-window-fr.png"
kill "$program"
wait "$program" || true
program=""

# The message window during a run at 192 dpi on a 1024x768 screen, where it must give up room to
# keep Pause, Stop and "When done" on the screen; in English and in German. Process is pressed
# with its key, Ctrl+Return, since the toolbar's place grows with the dpi.
kill "$xvfb" 2>/dev/null || true
wait "$xvfb" 2>/dev/null || true
Xvfb "$screen" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
for language in en de; do
    mkdir -p "$work/$language/config" "$work/$language/runtime" "$work/$language/state"
    chmod 700 "$work/$language/runtime"
    cp "$work/config/rlb-prefs.ini" "$work/$language/config/"
    LANG="${language}_$([ "$language" = en ] && echo GB || echo DE).UTF-8" LANGUAGE="$language" \
        QT_FONT_DPI=192 XDG_CONFIG_HOME="$work/$language/config" \
        XDG_RUNTIME_DIR="$work/$language/runtime" XDG_STATE_HOME="$work/$language/state" \
        "$build/reelbatcher" "$work/Holiday at the sea.avi" &
    program=$!
    main=$(xdotool search --sync --onlyvisible --name '^reelbatcher$')
    sleep 1
    xdotool windowfocus --sync "$main" key ctrl+Return
    message=$(messageWindowBeside "$main") ||
        { echo "the message window did not appear during the run at 192 dpi" >&2; exit 1; }
    sleep 6
    capture "$message" "$out/progress-192dpi-1024x768-$language.png"
    xdotool windowfocus --sync "$main" key ctrl+q
    wait "$program" || true
    program=""
done

# Four files at once, at 192 dpi on the 1024x768 screen: a line for each file under way, with
# its percentage and estimate, above the bar of the whole batch.
for name in "Summer at the lake" "Grandmother's birthday" "School play" "Mountain walk"; do
    cp "$work/Holiday at the sea.avi" "$work/$name.avi"
done
for language in en de; do
    folder="$work/several-$language"
    mkdir -p "$folder/config" "$folder/runtime" "$folder/state"
    chmod 700 "$folder/runtime"
    cp "$work/config/rlb-prefs.ini" "$folder/config/"
    printf '[engine]\njobs=4\n' >"$folder/config/rlb-engine.ini"
    LANG="${language}_$([ "$language" = en ] && echo GB || echo DE).UTF-8" LANGUAGE="$language" \
        QT_FONT_DPI=192 XDG_CONFIG_HOME="$folder/config" XDG_RUNTIME_DIR="$folder/runtime" \
        XDG_STATE_HOME="$folder/state" "$build/reelbatcher" "$work/Holiday at the sea.avi" \
        "$work/Summer at the lake.avi" "$work/Grandmother's birthday.avi" "$work/School play.avi" \
        "$work/Mountain walk.avi" &
    program=$!
    main=$(xdotool search --sync --onlyvisible --name '^reelbatcher$')
    sleep 1
    xdotool windowfocus --sync "$main" key ctrl+Return
    message=$(messageWindowBeside "$main") ||
        { echo "the message window did not appear during the run of four at once" >&2; exit 1; }
    sleep 8
    capture "$message" "$out/progress-several-192dpi-1024x768-$language.png"
    xdotool windowfocus --sync "$main" key ctrl+q
    wait "$program" || true
    program=""
done
