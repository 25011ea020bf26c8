#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# What the scaled scene costs at start-up and in memory, on a 1920 x 1080
# and a 2560 x 1440 screen: the scene at its own size (picture=actual), and
# at the default rule (picture=margins) with an empty cache (every start
# paints the pictures at the screen's scale) and with a filled one (every
# start reads them). For each, over 5 starts (medians): launch -> first
# frame (the title menu first shows) and launch -> the last change of the
# screen (every picture the title menu shows at the screen's own scale),
# with an empty cache launch -> the whole set painted (its cache file
# written), and the peak resident memory over 20 s of play (a key every
# 100 ms).
#
#   picture_figures.sh GAME FIRST_FRAME [SIZE]   (without SIZE: both sizes)
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
game="$(realpath "$1")"; first_frame="$(realpath "$2")"
if [ -z "${3:-}" ]; then
  printf "%-62s %9s %9s   %s\n" "figure" "1920x1080" "2560x1440" "target"
  a=$(ND_UNDER_XVFB= bash "$self" "$game" "$first_frame" 1920x1080)
  b=$(ND_UNDER_XVFB= bash "$self" "$game" "$first_frame" 2560x1440)
  paste -d' ' <(echo "$a") <(echo "$b") | while read -r how first1 all1 set1 kb1 _ first2 all2 set2 kb2; do
    scaled=$([ "$how" = actual ] || echo 1)
    printf "%-62s %9s %9s   %s\n" "launch -> first frame, $how (median of 5)" "$first1 ms" "$first2 ms" \
      "${scaled:+<= 75 ms}"
    printf "%-62s %9s %9s   %s\n" "launch -> the title menu's pictures at the scale, $how" "$all1 ms" "$all2 ms" ""
    [ "$set1" = - ] ||
      printf "%-62s %9s %9s   %s\n" "launch -> every picture painted at the scale (median of 3)" "$set1 ms" "$set2 ms" \
        "<= 1500 ms (4 cores)"
    printf "%-62s %9s %9s   %s\n" "peak memory over 20 s of play, $how" "$kb1 MB" "$kb2 MB" \
      "${scaled:+<= 45 MB / <= 60 MB}"
  done
  exit 0
fi
source "$(dirname "$self")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb "$3" "$self" "$@"
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { awk -v k="$1" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }' "$2" | median; }
for how in actual margins-empty-cache margins-filled-cache; do
  dir="$(mktemp -d)"
  cp "$game" "$dir/nightdropper"
  cp -r "$(dirname "$game")/dat" "$dir/"
  export XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache"
  nd_actual_picture "$XDG_CONFIG_HOME" "${how%%-*}"
  empty() { [ "$how" = margins-empty-cache ] && rm -rf "$XDG_CACHE_HOME"; true; }
  cached() { compgen -G "$XDG_CACHE_HOME/nightdropper/pictures-*.cache" > /dev/null; }
  # Launch -> the set's cache file written, which follows its last picture.
  set_ms=-
  if [ "$how" != actual ]; then
    for _ in 1 2 3; do
      rm -rf "$XDG_CACHE_HOME"
      t0=$(date +%s%N)
      (cd "$dir" && SDL_AUDIODRIVER=dummy exec ./nightdropper) &
      pid=$!
      for _ in $(seq 24000); do cached && break; sleep 0.005; done
      echo $(( ($(date +%s%N) - t0) / 1000000 )) >> "$dir/sets"
      kill "$pid"
      wait "$pid" 2>/dev/null || true
    done
    set_ms=$(median < "$dir/sets")
  fi
  # A filled cache stays from the runs just before; an empty one is emptied
  # before each start.
  for _ in 1 2 3 4 5; do
    empty
    (cd "$dir" && SDL_AUDIODRIVER=dummy "$first_frame" --quit ./nightdropper) >> "$dir/runs"
  done
  empty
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
  # At its own size the scene may cover too little of a large screen for
  # the first paint to count: nothing changes it after its first frame.
  first=$(field first_paint_ms "$dir/runs")
  [ "$how" = actual ] && first=$(field first_frame_ms "$dir/runs")
  [ "$how" = margins-filled-cache ] && set_ms=-
  echo "$how $first $(field first_frame_ms "$dir/runs") $set_ms $kb"
  rm -rf "$dir"
done
