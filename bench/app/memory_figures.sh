#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The program's peak resident memory over a whole game at the default
# picture rule (margins), on a 1920 x 1080 and a 2560 x 1440 screen: first
# with an empty cache (the start paints the pictures at the screen's scale
# and writes them), then with the cache that start filled (the next start
# reads them). A game: the title menu until its set is painted or read, F1,
# fast drops until the game is over, the high-score table, Enter, back on the
# title menu, Esc. The resident size is sampled every 20 ms; the figure is
# the kernel's high-water mark, with the step the largest sample fell in.
#
#   memory_figures.sh GAME [SIZE] [TRACE_FOLDER]   (without SIZE: both sizes)
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
game="$(realpath "$1")"
if [ -z "${2:-}" ]; then
  printf "%-44s %14s %14s   %s\n" "peak memory over a game, picture=margins" "1920x1080" "2560x1440" "target"
  a=$(ND_UNDER_XVFB= bash "$self" "$game" 1920x1080)
  b=$(ND_UNDER_XVFB= bash "$self" "$game" 2560x1440)
  paste -d' ' <(echo "$a") <(echo "$b") | while read -r how mb1 at1 _ mb2 at2; do
    printf "%-44s %14s %14s   %s\n" "$how cache" "$mb1 MB" "$mb2 MB" "<= 45 MB / <= 60 MB"
    printf "%-44s %14s %14s\n" "  the peak's step" "$at1" "$at2"
  done
  exit 0
fi
source "$(dirname "$self")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb "$2" "$self" "$@"
trace="${3:-}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$game" "$dir/nightdropper"
cp -r "$(dirname "$game")/dat" "$dir/"
export XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache"
nd_actual_picture "$XDG_CONFIG_HOME" margins
cached() { compgen -G "$XDG_CACHE_HOME/nightdropper/pictures-*.cache" > /dev/null; }
for how in empty filled; do
  step=start
  echo "$step" > "$dir/step"
  (cd "$dir" && SDL_AUDIODRIVER=dummy exec ./nightdropper) &
  pid=$!
  # The sampler: resident kB and the step the game is at.
  (while kill -0 "$pid" 2>/dev/null; do
     rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null) || break
     echo "$(date +%s.%N) ${rss:-0} $(cat "$dir/step")"
     sleep 0.02
   done) > "$dir/samples-$how" &
  sampler=$!
  mark() { step="$1"; echo "$1" > "$dir/step"; }
  nd_wait_window
  mark title
  if [ "$how" = empty ]; then nd_wait_for 120 cached || true; fi
  sleep 2
  mark play
  xdotool key --window "$wid" F1
  sleep 1
  mark drops
  for _ in $(seq 300); do xdotool key --window "$wid" Down || nd_wait_window; sleep 0.1; done
  mark table
  sleep 2
  xdotool key --window "$wid" Return
  sleep 1
  xdotool key --window "$wid" Return
  mark menu
  sleep 2
  hwm=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  mark quit
  xdotool key --window "$wid" Escape || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  wait "$sampler" 2>/dev/null || true
  at=$(sort -k2,2n "$dir/samples-$how" | tail -1 | awk '{ print $3 }')
  [ -n "$trace" ] && cp "$dir/samples-$how" "$trace/samples-$2-$how"
  echo "$how $hwm $at"
done
