#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# What the window costs at the scale the screen asks for: CPU of the program
# and of the X server over 10 s idle on the title menu and over 10 s of play
# (a key every 150 ms), with the default picture rule (margins): on a
# 1920 x 1080 screen (s = 1080 / 901) and on a 2560 x 1440 screen
# (s = 1440 / 901), the scene composed at the window's own pixels. A first
# start fills the cache with the pictures painted at the screen's scale,
# so that their painting is not counted as idle.
#
#   scale_figures.sh GAME [SIZE]   (without SIZE: both sizes, one X server each)
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
game="$1"
if [ -z "${2:-}" ]; then
  printf "%-52s %9s %9s   %s\n" "figure" "1920x1080" "2560x1440" "target"
  a=$(ND_UNDER_XVFB= bash "$self" "$game" 1920x1080)
  b=$(ND_UNDER_XVFB= bash "$self" "$game" 2560x1440)
  paste -d' ' <(echo "$a") <(echo "$b") | while read -r label1 p1 x1 label2 p2 x2; do
    name="idle on the title menu"; [ "$label1" = play ] && name="play, a key every 150 ms"
    target="2560x1440: idle <= 0.8 %, play <= 2 %"
    printf "%-52s %9s %9s\n" "CPU $name, program" "$p1 %" "$p2 %"
    printf "%-52s %9s %9s   %s\n" "CPU $name, X server" "$x1 %" "$x2 %" "$target"
  done
  exit 0
fi
source "$(dirname "$self")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb "$2" "$self" "$@"
nd_start_game "$game" margins
nd_wait_for 120 compgen -G "$XDG_CACHE_HOME/nightdropper/pictures-*.cache" > /dev/null
nd_stop_game
nd_start_game "$game" margins
trap nd_stop_game EXIT
xpid="${ND_XVFB_PID:-}"
[ -n "$xpid" ] || { echo "no X server for $DISPLAY" >&2; exit 1; }
hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
percent() { awk -v a="$1" -v b="$2" -v hz="$hz" 'BEGIN { printf "%.2f", (b - a) / hz / 10 * 100 }'; }

p0=$(ticks "$pid"); x0=$(ticks "$xpid"); sleep 10; p1=$(ticks "$pid"); x1=$(ticks "$xpid")
echo "idle $(percent "$p0" "$p1") $(percent "$x0" "$x1")"

xdotool key --window "$wid" F1
sleep 1
p0=$(ticks "$pid"); x0=$(ticks "$xpid")
nd_play_keys 0.15
p1=$(ticks "$pid"); x1=$(ticks "$xpid")
echo "play $(percent "$p0" "$p1") $(percent "$x0" "$x1")"
