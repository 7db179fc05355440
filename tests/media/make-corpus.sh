#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a corpus of small video files shaped like the ones people really have: several audio
# tracks, chapters, subtitles, variable frame rate, streams of unequal length, surround sound,
# rotation, interlacing, 10-bit, cover art, odd sizes, and a few files that are really broken.
#   make-corpus.sh OUTDIR        (needs ffmpeg; about 20 s on 2 cores)
# OUTDIR/corpus.tsv lists: file, expected outcome (converts | fails), what it is.
# Every "converts" file must convert in every place a batch runs, and its result must hold all
# of the source's duration (within a second); every "fails" file must be reported as failed.
set -euo pipefail
out=${1:?usage: make-corpus.sh OUTDIR}
mkdir -p "$out"
cd "$out"
ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }
v() { echo "testsrc2=size=${2:-320x240}:rate=${3:-25}:duration=$1"; }
a() { echo "sine=frequency=${2:-440}:sample_rate=48000:duration=$1"; }
printf 'file\texpected\twhat\n' >corpus.tsv
row() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>corpus.tsv; }

cat >chapters.txt <<'TXT'
;FFMETADATA1
[CHAPTER]
TIMEBASE=1/1000
START=0
END=2000
title=Opening
[CHAPTER]
TIMEBASE=1/1000
START=2000
END=4000
title=Ending
TXT
cat >subs.srt <<'TXT'
1
00:00:00,500 --> 00:00:02,000
First line

2
00:00:02,500 --> 00:00:03,500
Second line
TXT

ff -f lavfi -i "$(v 4)" -f lavfi -i "$(a 4 440)" -f lavfi -i "$(a 4 660)" -i chapters.txt -i subs.srt \
   -map 0:v -map 1:a -map 2:a -map 4:s -map_metadata 3 -map_chapters 3 \
   -c:v libx264 -preset ultrafast -c:a aac -c:s srt \
   -metadata:s:a:0 language=eng -metadata:s:a:1 language=fra -metadata:s:s:0 language=eng \
   two-audio-chapters-subs.mkv
row two-audio-chapters-subs.mkv converts "2 audio tracks, chapters, SRT subtitles (a typical film)"

ff -f lavfi -i "$(v 4)" -f lavfi -i "$(a 4)" -i chapters.txt -map 0:v -map 1:a -map_chapters 2 \
   -c:v libx264 -preset ultrafast -c:a aac chapters.mp4
row chapters.mp4 converts "MP4 with chapters"

ff -f lavfi -i "$(v 4 320x240 30)" -f lavfi -i "$(a 4)" \
   -vf "select='lt(mod(n\,10)\,4)+lt(n\,15)'" -fps_mode vfr -c:v libx264 -preset ultrafast -c:a aac vfr.mkv
row vfr.mkv converts "variable frame rate (a phone or screen recording)"

ff -f lavfi -i "$(v 2)" -f lavfi -i "$(a 5)" -c:v libx264 -preset ultrafast -c:a aac audio-longer.mp4
row audio-longer.mp4 converts "audio runs 3 s past the end of the video"

ff -f lavfi -i "$(v 5)" -f lavfi -i "$(a 2)" -c:v libx264 -preset ultrafast -c:a aac video-longer.mkv
row video-longer.mkv converts "video runs 3 s past the end of the audio"

ff -f lavfi -i "$(v 3)" -c:v libx264 -preset ultrafast no-audio.mp4
row no-audio.mp4 converts "no audio track"

ff -f lavfi -i "$(v 3)" -f lavfi -i "$(a 3)" -filter_complex "[1:a]pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0[s]" \
   -map 0:v -map "[s]" -c:v libx264 -preset ultrafast -c:a ac3 surround.mkv
row surround.mkv converts "5.1 AC-3 audio"

ff -f lavfi -i "$(v 3 320x240)" -f lavfi -i "$(a 3)" -c:v libx264 -preset ultrafast -c:a aac upright.mp4
ff -i upright.mp4 -c copy -metadata:s:v:0 rotate=90 rotated.mp4
rm upright.mp4
row rotated.mp4 converts "phone video with a rotation flag"

ff -f lavfi -i "$(v 3 352x288)" -f lavfi -i "$(a 3)" -vf "tinterlace=interleave_top" -flags +ilme+ildct \
   -c:v mpeg2video -b:v 2M -c:a mp2 interlaced.ts
row interlaced.ts converts "interlaced MPEG-2 in a transport stream (a TV recording)"

ff -f lavfi -i "$(v 3)" -f lavfi -i "$(a 3)" -c:v libx265 -preset ultrafast -pix_fmt yuv420p10le \
   -x265-params log-level=error -c:a libopus ten-bit-hevc.mkv
row ten-bit-hevc.mkv converts "10-bit HEVC with Opus audio"

ff -f lavfi -i "$(v 3)" -f lavfi -i "$(a 3)" -f lavfi -i "color=c=red:size=200x200:duration=1" \
   -map 0:v -map 1:a -map 2:v -frames:v:1 1 -c:v:0 libx264 -preset ultrafast -c:v:1 mjpeg -c:a aac \
   -disposition:v:1 attached_pic cover-art.mp4
row cover-art.mp4 converts "MP4 with cover art"

ff -f lavfi -i "$(v 3 321x241)" -f lavfi -i "$(a 3)" -c:v libx264 -preset ultrafast -pix_fmt yuv444p -c:a aac odd-size.mkv
row odd-size.mkv converts "odd width and height, 4:4:4 chroma"

ff -f lavfi -i "$(v 3)" -f lavfi -i "$(a 3)" -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -c:a libopus vp9.webm
row vp9.webm converts "WebM: VP9 and Opus"

ff -f lavfi -i "$(v 3 160x120 15)" -f lavfi -i "sine=frequency=300:sample_rate=8000:duration=3" \
   -c:v mjpeg -q:v 5 -ac 1 -c:a pcm_s16le old-camera.avi
row old-camera.avi converts "Motion JPEG and 8 kHz mono PCM in AVI"

ff -f lavfi -i "$(v 0.6)" -f lavfi -i "$(a 0.6)" -c:v libx264 -preset ultrafast -c:a aac short.mp4
row short.mp4 converts "0.6 s long"

ff -f lavfi -i "$(v 4)" -f lavfi -i "$(a 4 440)" -f lavfi -i "$(a 4 550)" -f lavfi -i "$(a 4 660)" \
   -f lavfi -i "$(a 4 770)" -i subs.srt -i subs.srt -i subs.srt \
   -map 0:v -map 1:a -map 2:a -map 3:a -map 4:a -map 5:s -map 6:s -map 7:s \
   -c:v libx264 -preset ultrafast -c:a aac -c:s srt \
   -metadata:s:a:0 language=eng -metadata:s:a:1 language=fra -metadata:s:a:2 language=deu \
   -metadata:s:s:0 language=eng -metadata:s:s:1 language=fra -metadata:s:s:2 language=spa \
   languages.mkv
row languages.mkv converts "audio in English, French, German and one without a language; subtitles in English, French, Spanish"

ff -f lavfi -i "$(v 3)" -f lavfi -i "$(a 3)" -c:v libx264 -preset ultrafast -c:a aac \
   -metadata:s:a:0 language=jpn japanese-only.mp4
row japanese-only.mp4 converts "its only audio track is Japanese"

ff -f lavfi -i "$(v 3 1280x720)" -f lavfi -i "$(a 3)" -c:v libx265 -preset ultrafast \
   -x265-params log-level=error -c:a aac hevc-720p.mkv
row hevc-720p.mkv converts "already HEVC, 1280x720, in Matroska (may need no work)"

ff -f lavfi -i "color=c=gray:size=320x240:rate=25:duration=10" -f lavfi -i "$(a 10)" \
   -c:v libx264 -preset veryslow -crf 45 -c:a libopus -b:a 6k tiny.mp4
row tiny.mp4 converts "18 KB for 10 s: its result comes out larger than the source"

ff -f lavfi -i "$(v 6)" -f lavfi -i "$(a 6)" -c:v libx264 -preset ultrafast -g 100 -c:a aac whole.mkv
head -c "$(($(stat -c %s whole.mkv) / 2))" whole.mkv >truncated.mkv
rm whole.mkv
row truncated.mkv fails "cut off halfway (an interrupted download)"

: >empty.mp4
row empty.mp4 fails "0 bytes"

printf 'not a video\n' >text.mkv
row text.mkv fails "a text file named like a video"

rm chapters.txt subs.srt
