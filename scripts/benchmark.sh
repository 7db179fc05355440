#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what ReelBatcher itself adds to a conversion, builds in Release and prints one table:
# the batch run against a plain shell loop, adding a big folder, planning it for several files
# at once, the file list with 100,000 entries, and start-up and memory against a minimal Qt
# Widgets program on a virtual screen.
# Usage: scripts/benchmark.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
scripts/install-deps.sh bench

# The update check asks this port, where the watcher holds a socket that never answers.
silentPort=47913
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DREELBATCHER_BENCHMARKS=ON \
    -DREELBATCHER_WEB_HOST="127.0.0.1:$silentPort" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target reelbatcher bench_instanttool \
    bench_batchrun bench_intake bench_filelist bench_minimalwindow bench_samewidgetswindow \
    bench_startwatch bench_places bench_badinput bench_resultcheck bench_planning >/dev/null
bench="$build/benchmarks"

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb=""
workersStarted=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    [ -n "$workersStarted" ] && tests/support/worker-hosts.sh stop "$work/workers" || true
    rm -rf "$work"
}
trap cleanup EXIT

# value <name> <output>: the figure of a "name value" line.
value() { awk -v name="$1" '$1 == name { print $2 }' <<<"$2"; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
calc() { awk "BEGIN { printf \"%.${2:-3}f\", $1 }"; }
now_ns() { date +%s%N; }

rows=()
# row <what> <figure> <reference> <ratio> <target> <met>
row() { rows+=("$(printf '%s\t%s\t%s\t%s\t%s\t%s' "$@")"); }
yesno() { awk "BEGIN { print ($1) ? \"yes\" : \"no\" }"; }
progress() { echo "... $*" >&2; }

# 1. Batch overhead: the real run against the same commands in a plain shell loop.
declare -A runMs loopMs
for n in 100 1000 10000; do
    repeats=3
    [ "$n" -eq 10000 ] && repeats=1
    progress "batch run over $n entries"
    runs=()
    loops=()
    for _ in $(seq "$repeats"); do
        rm -rf "$work/run"
        out=$("$bench/bench_batchrun" "$n" "$PWD/$bench/bench_instanttool" "$work/run" \
            "$work/commands")
        runs+=("$(value ms_per_file "$out")")
        rm -rf "$work/run/out"
        mkdir -p "$work/run/out"
        start=$(now_ns)
        # The stand-in logs a job description as HandBrakeCLI does; the loop only lets it go.
        while IFS= read -r command; do sh -c "$command"; done <"$work/commands" 2>/dev/null
        loops+=("$(calc "($(now_ns) - $start) / 1e6 / $n" 4)")
    done
    runMs[$n]=$(median "${runs[@]}")
    loopMs[$n]=$(median "${loops[@]}")
done
for n in 100 1000 10000; do
    ratio=$(calc "${runMs[$n]} / ${loopMs[$n]}" 2)
    if [ "$n" -eq 1000 ]; then
        row "batch run, ms per file, N=$n" "${runMs[$n]}" "${loopMs[$n]} (sh -c loop)" "$ratio" \
            "<= 1.0" "$(yesno "$ratio <= 1.0")"
    else
        row "batch run, ms per file, N=$n" "${runMs[$n]}" "${loopMs[$n]} (sh -c loop)" "$ratio" \
            "-" "-"
    fi
done
flat=$(calc "${runMs[10000]} / ${runMs[100]}" 2)
row "batch run, flatness: per file N=10000 / N=100" "${runMs[10000]}" "${runMs[100]} (N=100)" \
    "$flat" "<= 1.2" "$(yesno "$flat <= 1.2")"

# 2. Intake: one folder of 100,000 empty video files.
progress "intake of a folder of 100,000 files"
mkdir -p "$work/videos"
(cd "$work/videos" && seq -f 'Clip %06g.mp4' 1 100000 | xargs -d '\n' touch)
intakes=()
sorts=()
saves=()
for _ in 1 2 3; do
    out=$("$bench/bench_intake" "$work/videos")
    [ "$(value entries "$out")" = 100000 ] || { echo "intake missed files" >&2; exit 1; }
    intakes+=("$(value intake_ms "$out")")
    sorts+=("$(value sort_and_rows_ms "$out")")
    saves+=("$(value save_ms "$out")")
done
intakeMs=$(median "${intakes[@]}")
row "intake of 100,000 files, ms" "$intakeMs" "-" "-" "< 1000" "$(yesno "$intakeMs < 1000")"
row "  then sorting and making the rows, ms" "$(median "${sorts[@]}")" "-" "-" "-" "-"
saveMs=$(median "${saves[@]}")
row "  then keeping the batch on disk, ms" "$saveMs" "-" "-" "< 500" "$(yesno "$saveMs < 500")"
intakePeak=$(calc "$(value peak_kib "$out") / 1024" 1)
intakeGrowth=$(calc "($(value peak_kib "$out") - $(value peak_before_kib "$out")) / 1024" 1)
row "intake of 100,000 files, peak MiB" "$intakePeak" "+$intakeGrowth by the intake" "-" "-" "-"

# The same count of files in a tree of 1,000 folders, added with "Include subfolders".
progress "intake of 100,000 files in 1,000 folders"
for folder in $(seq -f 'Season_%02g' 1 10); do
    for disc in $(seq -f 'Disc_%03g' 1 100); do
        mkdir -p "$work/tree/$folder/$disc"
        (cd "$work/tree/$folder/$disc" && seq -f 'Clip %03g.mkv' 1 100 | xargs -d '\n' touch)
    done
done
trees=()
for _ in 1 2 3; do
    out=$("$bench/bench_intake" "$work/tree" subfolders)
    [ "$(value entries "$out")" = 100000 ] || { echo "tree intake missed files" >&2; exit 1; }
    trees+=("$(value intake_ms "$out")")
done
treeMs=$(median "${trees[@]}")
row "intake of 100,000 files in 1,000 folders, ms" "$treeMs" "-" "-" "< 2000" \
    "$(yesno "$treeMs < 2000")"

# Planning the same 100,000 files for two at once, from Process to GNU parallel's start, while
# the event loop keeps ticking.
progress "planning 100,000 files for 2 at once"
plans=()
pauses=()
for _ in 1 2 3; do
    rm -rf "$work/planned"
    out=$("$bench/bench_planning" "$work/videos" "$work/planned")
    [ "$(value files "$out")" = 100000 ] || { echo "planning missed files" >&2; exit 1; }
    plans+=("$(value planning_ms "$out")")
    pauses+=("$(value longest_pause_ms "$out")")
done
planMs=$(median "${plans[@]}")
row "planning 100,000 files for 2 at once, ms" "$planMs" "-" "-" "< 1000" \
    "$(yesno "$planMs < 1000")"
planPause=$(median "${pauses[@]}")
row "  longest event-loop pause while planning, ms" "$planPause" "-" "-" "< 100" \
    "$(yesno "$planPause < 100")"

# The rest runs on a virtual screen with a black root window, so that an unpainted window is
# one colour.
screen=:$((90 + RANDOM % 9))
Xvfb "$screen" -screen 0 1280x1024x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$screen
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

# 3. The list with 100,000 entries.
progress "the file list with 100,000 entries"
list=$("$bench/bench_filelist")
refill=$(value refill_ms "$list")
row "list refill, 100,000 entries, ms" "$refill" "-" "-" "-" "-"
row "list refill sorted, 100,000 entries, ms" "$(value refill_sorted_ms "$list")" "-" "-" "-" "-"
for n in 100 100000; do
    rewrite=$(value "rewrite_${n}_ms" "$list")
    worst=$(value "rewrite_${n}_worst_ms" "$list")
    row "row rewrite with repaint, $n entries, ms (median of 201)" "$rewrite (worst $worst)" \
        "-" "-" "< 1" "$(yesno "$rewrite < 1")"
done
delete=$(value delete_half_ms "$list")
row "delete 50,000 of 100,000 selected rows, ms" "$delete" "-" "-" "< 200" \
    "$(yesno "$delete < 200")"

# 4. and 5. Start-up to the first paint and memory once idle, against the minimal Qt program and
# against a bare program with the main window's widgets, captions, menus, translations and
# pictures, in a fresh home whose preferences say the donation window was answered in this
# version. The three start in turns, nine times, so that all meet the same load; one start of each
# before them fills the caches (HandBrakeCLI's answer that the program keeps, the files the
# system holds).
# A program is idle once neither it nor what it started has used processor time for a second;
# then its resident (RSS) and proportional (PSS) memory are read.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_CONFIG_HOME"
version=$(sed -n 's/^project(ReelBatcher VERSION \([0-9]*\)\.\([0-9]*\).*/\1.\2/p' CMakeLists.txt)
printf '1\n\n[output]\n1\n[v]\n%s\n[p]\np:Fast 1080p30\nc:1\n\n' "$version" \
    >"$XDG_CONFIG_HOME/rlb-prefs.ini"
progress "start-up and memory, 9 starts each in turns"
declare -A paintMs rssKiB pssKiB peakKiB
# watch <name> <startwatch options and program...>: one start, its figures added to the name's.
watch() {
    local name=$1
    shift
    local out
    out=$("$bench/bench_startwatch" --quiet-ms 1000 "$@")
    paintMs[$name]+=" $(value paint_ms "$out")"
    rssKiB[$name]+=" $(value rss_kib "$out")"
    pssKiB[$name]+=" $(value pss_kib "$out")"
    peakKiB[$name]+=" $(value peak_kib "$out")"
}
startAll() {
    watch minimal -- "$bench/bench_minimalwindow"
    watch samewidgets -- "$bench/bench_samewidgetswindow" "$PWD/resources"
    watch own --silent-port "$silentPort" -- "$build/reelbatcher"
}
startAll
paintMs=() rssKiB=() pssKiB=() peakKiB=()
for _ in $(seq 9); do startAll; done
# figure <array> <name>: the median of the name's figures.
figure() {
    local -n figures=$1
    # shellcheck disable=SC2086 # the figures are words
    median ${figures[$2]}
}
mib() { calc "$1 / 1024" 1; }
paint=$(figure paintMs own)
refPaintMs=$(figure paintMs minimal)
ratio=$(calc "$paint / $refPaintMs" 2)
row "start-up to first paint, ms" "$paint" "$refPaintMs (minimal Qt)" "$ratio" "<= 1.5" \
    "$(yesno "$ratio <= 1.5")"
sameWidgetsPaintMs=$(figure paintMs samewidgets)
ratio=$(calc "$paint / $sameWidgetsPaintMs" 2)
row "start-up against the same widgets, ms" "$paint" "$sameWidgetsPaintMs (same widgets)" \
    "$ratio" "<= 1.2" "$(yesno "$ratio <= 1.2")"
resident=$(mib "$(figure rssKiB own)")
refResident=$(mib "$(figure rssKiB minimal)")
ratio=$(calc "$resident / $refResident" 2)
row "idle memory (RSS) after start-up, MiB" "$resident" "$refResident (minimal Qt)" "$ratio" \
    "<= 1.5" "$(yesno "$ratio <= 1.5")"
sameWidgetsResident=$(mib "$(figure rssKiB samewidgets)")
ratio=$(calc "$resident / $sameWidgetsResident" 2)
row "idle memory (RSS) against the same widgets, MiB" "$resident" \
    "$sameWidgetsResident (same widgets)" "$ratio" "<= 1.2" "$(yesno "$ratio <= 1.2")"
# A page shared with other processes counts in part towards PSS, so its figures fall as other
# programs map the same libraries: it tells, without a target, what is the program's own.
proportional=$(mib "$(figure pssKiB own)")
sameWidgetsProportional=$(mib "$(figure pssKiB samewidgets)")
row "  the same in PSS, MiB" "$proportional" "$sameWidgetsProportional (same widgets)" \
    "$(calc "$proportional / $sameWidgetsProportional" 2)" "-" "-"
peak=$(mib "$(figure peakKiB own)")
row "  peak memory until idle, MiB" "$peak" "$(mib "$(figure peakKiB samewidgets)") (same widgets)" \
    "-" "-" "-"
# The program started with the folder of 100,000 files, as the desktop hands over documents.
out=$("$bench/bench_startwatch" --silent-port "$silentPort" --quiet-ms 1000 -- \
    "$build/reelbatcher" "$work/videos")
filled=$(calc "$(value peak_kib "$out") / 1024" 1)
growth=$(calc "$filled - $peak" 1)
row "peak memory with 100,000 entries, MiB" "$filled" "$peak (idle)" "+$growth" "<= +100" \
    "$(yesno "$growth <= 100")"

# 6. Throughput: one batch of short real clips by the real HandBrakeCLI, one file at a time
# against several files at once through GNU parallel, and a batch of shorter clips on the worker
# hosts, where what copying costs for each file weighs most.
progress "a batch of 8 short clips: one at a time, $(nproc) at once, on two worker hosts"
# clips <folder> <count> <seconds>
clips() {
    mkdir -p "$1"
    for i in $(seq "$2"); do
        ffmpeg -v error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=$3" \
            -f lavfi -i "sine=duration=$3" -c:v mpeg4 -c:a aac "$1/clip $i.avi"
    done
}
clips "$work/clips" 8 4
clips "$work/shortclips" 10 2
# once <clips> <mode...>: the seconds of one batch.
once() {
    local clips=$1
    shift
    rm -rf "$work/converted"
    mkdir -p "$work/converted"
    value seconds "$("$bench/bench_places" "$clips" "$work/converted" "$@")"
}
# batch <clips> <mode...>: the median seconds of five batches (the worker rows vary by a few
# tenths of a second from run to run).
batch() {
    local times=()
    for _ in 1 2 3 4 5; do times+=("$(once "$@")"); done
    median "${times[@]}"
}
oneJob=$(batch "$work/clips" one)
severalJobs=$(batch "$work/clips" jobs "$(nproc)")
row "batch of 8 clips, one file at a time, s" "$oneJob" "-" "-" "-" "-"
speedup=$(calc "$oneJob / $severalJobs" 2)
row "batch of 8 clips, $(nproc) files at once, s" "$severalJobs" "$oneJob (one at a time)" \
    "x$speedup" "-" "-"
# Two SSH worker hosts on this machine (network namespaces, which need root), one file at a
# time each: the cost of reaching them, since they share this machine's processors.
if tests/support/worker-hosts.sh start "$work/workers" 2 2>"$work/workers.err"; then
    workersStarted=1
    export PATH="$work/workers/bin:$PATH"
    logins="$work/workers/loginfile"
    # sideBySide <clips>: shared folders and copying in turns, five batches each, so that both
    # medians see the same load; sets shared and copying.
    sideBySide() {
        local sharedTimes=() copyingTimes=()
        for _ in 1 2 3 4 5; do
            sharedTimes+=("$(once "$1" workers "$logins" shared)")
            copyingTimes+=("$(once "$1" workers "$logins" copying)")
        done
        shared=$(median "${sharedTimes[@]}")
        copying=$(median "${copyingTimes[@]}")
    }
    sideBySide "$work/clips"
    row "batch of 8 clips, two worker hosts, shared, s" "$shared" "$oneJob (one at a time)" \
        "x$(calc "$oneJob / $shared" 2)" "-" "-"
    # Sending and fetching each file reuses one SSH connection per worker.
    copyCost=$(calc "$copying / $shared" 2)
    row "batch of 8 clips, two worker hosts, copying, s" "$copying" "$shared (shared)" \
        "$copyCost" "<= 1.3" "$(yesno "$copyCost <= 1.3")"
    sideBySide "$work/shortclips"
    row "batch of 10 2-second clips, two worker hosts, shared, s" "$shared" "-" "-" "-" "-"
    copyCost=$(calc "$copying / $shared" 2)
    row "batch of 10 2-second clips, two worker hosts, copying, s" "$copying" "$shared (shared)" \
        "$copyCost" "<= 1.3" "$(yesno "$copyCost <= 1.3")"
    # The round trips: every ssh that GNU parallel, rsync and the run start (each a session,
    # counted by an ssh in front of the workers' one), and the logins that the workers' sshd
    # logged, for one batch of the short clips in each way.
    mkdir -p "$work/counted"
    printf '#!/bin/sh\necho >>"%s/sessions"\nexec "%s/bin/ssh" "$@"\n' "$work/counted" \
        "$work/workers" >"$work/counted/ssh"
    chmod 755 "$work/counted/ssh"
    accepted() { cat "$work"/workers/w*/sshd.log | grep -c 'Accepted publickey' || true; }
    declare -A sessionsPerFile loginsPerWorker
    for way in shared copying; do
        : >"$work/counted/sessions"
        before=$(accepted)
        PATH="$work/counted:$PATH" once "$work/shortclips" workers "$logins" "$way" >/dev/null
        sessionsPerFile[$way]=$(calc "$(wc -l <"$work/counted/sessions") / 10" 1)
        loginsPerWorker[$way]=$(calc "($(accepted) - $before) / 2" 1)
    done
    row "  ssh sessions per file, copying (host check included)" "${sessionsPerFile[copying]}" \
        "${sessionsPerFile[shared]} (shared)" "-" "-" "-"
    row "  ssh logins per worker and run, copying" "${loginsPerWorker[copying]}" \
        "${loginsPerWorker[shared]} (shared)" "-" "1" "$(yesno "${loginsPerWorker[copying]} == 1")"
else
    row "batch of 8 clips, two worker hosts" "not measured: $(head -1 "$work/workers.err")" \
        "-" "-" "-" "-"
fi

# The check that every result passes before it gets its name, against the conversion it follows,
# for a film-like source: 60 s of 1080p with two audio tracks.
progress "the check of a 60 s 1080p conversion"
ffmpeg -v error -y -f lavfi -i "testsrc2=size=1920x1080:rate=25:duration=60" \
    -f lavfi -i "sine=frequency=440:duration=60" -f lavfi -i "sine=frequency=660:duration=60" \
    -map 0:v -map 1:a -map 2:a -c:v libx264 -preset ultrafast -c:a aac "$work/film.mkv"
start=$(now_ns)
HandBrakeCLI --preset "Very Fast 1080p30" --audio 1,2 -i "$work/film.mkv" -o "$work/film.mp4" \
    >"$work/film.log" 2>&1
convertMs=$(calc "($(now_ns) - $start) / 1e6" 0)
out=$("$bench/bench_resultcheck" "$work/film.mp4" "$work/film.mkv" "$work/film.log")
[ "$(value whole "$out")" = 1 ] || { echo "the check failed a whole result" >&2; exit 1; }
checkMs=$(value check_ms "$out")
share=$(calc "$checkMs / $convertMs * 100" 1)
row "check of a 60 s 1080p result, ms" "$checkMs" "$convertMs (its conversion)" "$share %" \
    "< 5 %" "$(yesno "$share < 5")"

# 7. Careless or hostile input: the window must keep answering while a neighbour floods the
# handover socket, and a huge preset catalogue must not keep the window away.
progress "a 100 MB handover message and a catalogue of 100,000 lines"
mkdir -m 700 "$work/flood"
bad=$("$bench/bench_badinput" "$work/flood")
pause=$(value handover_flood_longest_pause_ms "$bad")
row "100 MB handover message, longest event-loop pause, ms" "$pause" "-" "-" "< 1000" \
    "$(yesno "$pause >= 0 && $pause < 1000")"
catalogueMs=$(value catalogue_100000_lines_ms "$bad")
row "preset catalogue of 100,000 lines, ms" "$catalogueMs" "-" "-" "< 1000" \
    "$(yesno "$catalogueMs < 1000")"

{
    printf 'what\tfigure\treference\tratio\ttarget\tmet\n'
    printf '%s\n' "${rows[@]}"
} | awk -F '\t' '
    { for (i = 1; i <= NF; ++i) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) } }
    END {
        for (r = 1; r <= NR; ++r) {
            line = ""
            for (i = 1; i <= 6; ++i) line = line sprintf("%-" (w[i] + 2) "s", cell[r, i])
            sub(/ +$/, "", line)
            print line
        }
    }'
