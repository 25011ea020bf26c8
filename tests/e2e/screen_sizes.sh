#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The scene on one kind of screen: the real program under Xvfb with a
# screen of SIZE, fullscreen, or in a window of WINDOW (as 800x600) under
# the openbox window manager, the scale chosen by PICTURE (margins, fill).
# On the title menu and in a game, the title picture and the graveyard
# backdrop are found where the scale rule puts them: each, scaled by the
# rule's factor, lies whole on the screen within 2 px of its place and
# size, with black around the scene, and the board's backdrop shows where
# it belongs. The program then ends on Esc, Esc.
# The screenshots stay in the artefacts folder.
#
#   screen_sizes.sh GAME SHOT_CHECK OUT SIZE [PICTURE] [WINDOW]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb "$4" "$0" "$@"
game="$(realpath "$1")"; check="$(realpath "$2")"; out="$(realpath -m "$3")"; size="$4"; picture="${5:-margins}"; window="${6:-}"
rm -rf "$out"
mkdir -p "$out"
rundir="$(mktemp -d)"
wm=""
trap 'kill "${wm:-}" 2>/dev/null || true; rm -rf "$rundir"' EXIT
cp "$game" "$rundir/nightdropper"
[ -d "$(dirname "$game")/dat" ] && cp -r "$(dirname "$game")/dat" "$rundir/"
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$rundir/config"
nd_actual_picture "$XDG_CONFIG_HOME" "$picture"
if [ -n "$window" ]; then
  printf 'window=windowed\nwindow_width=%s\nwindow_height=%s\n' "${window%x*}" "${window#*x}" \
    >> "$XDG_CONFIG_HOME/nightdropper/settings.ini"
fi

fail() { echo "FAIL ($size $picture${window:+ window $window}): $*"; exit 1; }
share_ge() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }
grab() { xwd -root -silent | convert xwd:- "$rundir/$1.ppm"; }
keep() { convert "$rundir/$1.ppm" -define png:compression-level=1 "$out/$1.png"; }

cd "$rundir"
if [ -n "$window" ]; then nd_start_wm "$out/openbox.log" || fail "openbox did not start"; fi
./nightdropper > "$out/game.log" 2>&1 &
pid=$!
nd_wait_window || fail "no window appeared"
# The window's client area on the screen (read at each look: the window
# manager may still be placing the window).
where() {
  read -r WX WY WW WH < <(xwininfo -id "$wid" |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 }
         END { print x, y, w, h }')
}
where
if [ -n "$window" ]; then
  [ "${WW}x${WH}" = "$window" ] || fail "the window is ${WW}x${WH}"
else
  [ "${WW}x${WH}" = "$size" ] || fail "the fullscreen window is ${WW}x${WH}"
fi
# The scale the rule gives the window, and where a picture of the scene
# (its place in the 1280 x 768 scene, its size) shows on the screen.
s=$(awk -v w="$WW" -v h="$WH" -v p="$picture" 'function min(a, b) { return a < b ? a : b }
  function max(a, b) { return a > b ? a : b }
  BEGIN { fill = min(w / 1280, h / 768); s = p == "fill" ? fill : max(min(w / 1401, h / 901), min(1, fill))
          printf "%.6f", max(s, 0.5) }')
place() {  # place X Y W H: the scene rectangle on the screen, rounded
  awk -v s="$s" -v wx="$WX" -v wy="$WY" -v ww="$WW" -v wh="$WH" -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
    'BEGIN { printf "%d %d %d %d\n", wx + ww / 2 + (x - 640) * s + 0.5, wy + wh / 2 + (y - 384) * s + 0.5, w * s + 0.5, h * s + 0.5 }'
}
# fits NAME PICTURE X Y W H: the picture found within 2 px of its place and
# size, and close to the shot where it lies (mean channel difference).
fits() {
  local want found
  want=$(place "$3" "$4" "$5" "$6")
  found=$("$check" fit "$rundir/$1.ppm" "$2" $want)
  echo "$1: $2 expected at $want, found at $found" >> "$out/placement.txt"
  awk -v a="$want" -v b="$found" -v most="$7" 'BEGIN { split(a, w, " "); split(b, f, " ")
      for (i = 1; i <= 4; i++) if (w[i] - f[i] > 2 || f[i] - w[i] > 2) exit 1
      exit !(f[5] <= most) }'
}
title_fits() { where; grab title; fits title Img0 0 0 1280 768 12; }
# In a game: the title menu's entries gone, the graveyard around the board
# (the board's own dark slate holds too little to place it by) within 2 px
# of its place, and the board's backdrop above the rubble where the
# graveyard puts it. A lightning flash spoils a shot now and then: the
# wait takes another.
difference() { "$check" fit "$rundir/$1.ppm" "$2" $(place 0 0 1280 768) "${@:3}" | awk '{ print $5 }'; }
board_fits() {
  where
  grab game
  share_ge "$(difference game Img0 415 134 450 280)" 20 &&
    fits game Imageback 0 0 1280 768 40 &&
    ! share_ge "$("$check" fit "$rundir/game.ppm" imggameback $(place 420 104 440 560) 0 0 440 400 |
      awk '{ print $5 }')" 20
}

nd_wait_for 20 title_fits || { keep title; fail "the title picture: $(tail -1 "$out/placement.txt")"; }
keep title
# Black around the scene, on every side the screen leaves room.
read -r sx sy sw sh < <(place 0 0 1280 768)
black() { share_ge "$("$check" black "$rundir/title.ppm" "$@")" 0.99; }
[ "$sx" -gt "$((WX + 4))" ] && { black "$WX" "$WY" "$((sx - WX - 3))" "$WH" || fail "black left of the scene"; }
[ "$sy" -gt "$((WY + 4))" ] && { black "$WX" "$WY" "$WW" "$((sy - WY - 3))" || fail "black above the scene"; }
xdotool key --window "$wid" F1
nd_wait_for 40 board_fits || { keep game; fail "the board: $(tail -1 "$out/placement.txt")"; }
keep game
xdotool key --window "$wid" Escape
sleep 0.3
xdotool key --window "$wid" Escape
nd_expect_exit "Esc, Esc"
echo "PASS ($size $picture${window:+ window $window}): scale $s, $(cat "$out/placement.txt" | tr '\n' ';')"
