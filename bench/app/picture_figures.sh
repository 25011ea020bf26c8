#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# What the scaled scene costs at start-up and in memory: launch -> first
# frame (median of 5) and the peak resident memory over 20 s of play (a
# key every 100 ms), the scene at its own size (picture=actual) and at the
# default rule (picture=margins), on a 1920 x 1080 and a 2560 x 1440 screen.
#
#   picture_figures.sh GAME FIRST_FRAME [SIZE]   (without SIZE: both sizes)
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
game="$(realpath "$1")"; first_frame="$(realpath "$2")"
if [ -z "${3:-}" ]; then
  printf "%-52s %9s %9s   %s\n" "figure" "1920x1080" "2560x1440" "target"
  a=$(ND_UNDER_XVFB= bash "$self" "$game" "$first_frame" 1920x1080)
  b=$(ND_UNDER_XVFB= bash "$self" "$game" "$first_frame" 2560x1440)
  paste -d' ' <(echo "$a") <(echo "$b") | while read -r picture ms1 kb1 _ ms2 kb2; do
    printf "%-52s %9s %9s   %s\n" "launch -> first frame, picture=$picture (median of 5)" "$ms1 ms" "$ms2 ms" \
      "$([ "$picture" = margins ] && echo "<= 75 ms")"
    printf "%-52s %9s %9s   %s\n" "peak memory over 20 s of play, picture=$picture" "$kb1 MB" "$kb2 MB" \
      "$([ "$picture" = margins ] && echo "<= 45 MB / <= 60 MB")"
  done
  exit 0
fi
source "$(dirname "$self")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb "$3" "$self" "$@"
for picture in actual margins; do
  dir="$(mktemp -d)"
  cp "$game" "$dir/nightdropper"
  cp -r "$(dirname "$game")/dat" "$dir/"
  export XDG_CONFIG_HOME="$dir/config"
  nd_actual_picture "$XDG_CONFIG_HOME" "$picture"
  ms=$(for _ in 1 2 3 4 5; do (cd "$dir" && SDL_AUDIODRIVER=dummy "$first_frame" --quit ./nightdropper) | awk '{ print $2 }'; done |
    sort -g | awk '{ v[NR] = $1 } END { print v[3] }')
  (cd "$dir" && SDL_AUDIODRIVER=dummy exec ./nightdropper) &
  pid=$!
  nd_wait_window
  sleep 1
  xdotool key --window "$wid" F1
  sleep 1
  nd_play_keys 0.1
  nd_play_keys 0.1
  kb=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$dir"
  echo "$picture $ms $kb"
done
