#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Takes the README's screenshots from the real program under Xvfb: the title
# menu, and a game in play.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/game/nightdropper}"
source "$root/scripts/lib/game-under-xvfb.sh"
nd_under_xvfb 1920x1080 "$0" "$game"
nd_start_game "$game"
trap nd_stop_game EXIT
shot() { xwd -root -silent | convert xwd:- -crop 1280x768+320+156 +repage -resize 960x576 "$root/docs/$1.png"; }
shot title-menu
xdotool key --window "$wid" F1
# A few moves at a player's pace, so that the shot shows a game under way.
for k in Right Right Down; do sleep 0.4; xdotool key --window "$wid" $k; done
sleep 2.5
for k in Left Left Left Up Up; do sleep 0.3; xdotool key --window "$wid" $k; done
sleep 1.2
shot in-play
