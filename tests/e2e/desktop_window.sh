#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The real program on a desktop: under Xvfb with the openbox window manager
# (started here) at 1920 x 1080, the window is fullscreen as far as the
# window manager knows; F11 and Alt+Enter give a decorated window and back;
# the title bar's close ends the program; a focus change to another window
# pauses a running game (the notice shows, the board stands still). Then on
# a 3840 x 2160 screen the title picture shows at its own size in the
# middle (the run shows the scene at its own size, picture=actual).
# Screenshots are kept in the artifacts folder for a person to look at.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
game="$1"; check="$2"; out="$3"; size="${4:-1920x1080}"
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
nd_under_xvfb "$size" "$self" "$@"
mkdir -p "$out"
rundir="$(mktemp -d)"
trap 'kill "${wm:-}" "${other:-}" 2>/dev/null || true; rm -rf "$rundir"' EXIT
cp "$game" "$rundir/nightdropper"
[ -d "$(dirname "$game")/dat" ] && cp -r "$(dirname "$game")/dat" "$rundir/"
# The player's settings live in the run's own folder, never in the home.
export XDG_CONFIG_HOME="$rundir/config" SDL_AUDIODRIVER=dummy
nd_settings_file "$XDG_CONFIG_HOME"
# The checks read the scene at its stored places: shown at its own size.
nd_actual_picture "$XDG_CONFIG_HOME"

fail() { echo "FAIL: $*"; exit 1; }
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }' || fail "$3: $1 < $2"; }
at_most() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v <= m) }' || fail "$3: $1 > $2"; }

shot() {
  xwd -root -silent | convert xwd:- "$out/$1.png"
  convert "$out/$1.png" "$rundir/$1.ppm"
}
state() { xprop -id "$wid" _NET_WM_STATE; }
fullscreen() { state | grep -q _NET_WM_STATE_FULLSCREEN; }
# The window's client size and the frame the window manager drew around it.
geometry() { xwininfo -id "$wid" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
frame_top() { xprop -id "$wid" _NET_FRAME_EXTENTS | awk -F', ' '{ print $3 + 0 }'; }
# The cells of the board (22 x 28, '#' a block, '.' empty) in two shots that
# differ where both are sure; '?' (a cell half covered by a passing effect)
# counts for neither.
board_moves() {
  paste -d '' <("$check" board "$rundir/$1.ppm" 740 260 | fold -w1) <("$check" board "$rundir/$2.ppm" 740 260 | fold -w1) |
    awk 'length($0) == 2 && $0 !~ /\?/ && substr($0, 1, 1) != substr($0, 2, 1) { n++ } END { print n + 0 }'
}
# Lightning goes on while a game is paused: a flash paints the margins
# white or hides the board's backdrop (the face shows through, and most
# cells then read as blocks). A calm shot is retaken until neither shows.
lit() {
  ! awk -v v="$("$check" black "$rundir/$1.ppm" 0 300 300 700)" 'BEGIN { exit !(v >= 0.99) }' ||
    [ "$("$check" board "$rundir/$1.ppm" 740 260 | tr -cd '#' | wc -c)" -gt 150 ]
}
calm_shot() {
  for _ in $(seq 25); do shot "$1"; lit "$1" || return 0; sleep 0.2; done
  fail "$1: lightning in every shot for 5 s"
}
# Waits up to 20 s for a condition.
until_true() { nd_wait_for 20 "$@"; }
share_ge() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }
# What the steps wait for: the window fullscreen and the title picture
# drawn in it, or the decorated window of 1280 x 768 with its title bar.
fullscreen_shown() {
  fullscreen && [ "$(geometry)" = 1920x1080 ] && shot "$1" &&
    share_ge "$("$check" same "$rundir/$1.ppm" Img0 320 156)" 0.99
}
# The first window: as tall as the screen with the frame the window manager
# draws around it (within 2 px), the scene's shape (within 1 px), a title bar.
window_shown() {
  local ww wh frame_h
  ! fullscreen && [ "$(frame_top)" -ge 1 ] || return 1
  read -r ww wh < <(geometry | tr x ' ')
  frame_h=$(xprop -id "$wid" _NET_FRAME_EXTENTS | awk -F', ' '{ print $3 + $4 }')
  [ "$((wh + frame_h))" -ge 1078 ] && [ "$((wh + frame_h))" -le 1080 ] &&
    awk -v w="$ww" -v h="$wh" 'BEGIN { d = w - h * 1280 / 768; exit !(d <= 1 && d >= -1) }'
}
# The title picture at its own size in the middle of the window (wx, wy).
window_title_shown() {
  local ww wh
  window_shown && shot desktop-window || return 1
  read -r ww wh < <(geometry | tr x ' ')
  read -r wx wy < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
  wx=$((wx + ww / 2 - 640)); wy=$((wy + wh / 2 - 384))
  share_ge "$("$check" same "$rundir/desktop-window.ppm" Img0 "$wx" "$wy")" 0.99
}
fullscreen_again() { fullscreen && [ "$(geometry)" = 1920x1080 ]; }
large_shown() {
  fullscreen && shot 4k-title && share_ge "$("$check" same "$rundir/4k-title.ppm" Img0 1280 696)" 0.99
}
pause_shown() {
  calm_shot away-1 && share_ge "$("$check" differ "$rundir/away-1.ppm" Imageback 320 156 594 75 92 24)" 0.1
}

start_wm() { nd_start_wm "$out/openbox.log" || fail "openbox did not start"; }

# start_game NAME READY...: starts the program and waits until READY holds;
# the checks after it say what is missing if it never does.
start_game() {
  cd "$rundir"
  ./nightdropper > "$out/game-$1.log" 2>&1 &
  pid=$!
  nd_wait_window || { xwininfo -root -tree | grep -i nightdropper; fail "no window appeared"; }
  until_true "${@:2}" || true
}

desktop() {
  start_wm
  start_game desktop fullscreen_shown desktop-fullscreen
  fullscreen || fail "the window manager does not know the window is fullscreen: $(state)"
  [ "$(geometry)" = 1920x1080 ] || fail "fullscreen window is $(geometry)"
  at_least "$("$check" same "$rundir/desktop-fullscreen.ppm" Img0 320 156)" 0.99 "title picture at 320,156"

  xdotool key --window "$wid" F11
  until_true sh -c "! xprop -id $wid _NET_WM_STATE | grep -q FULLSCREEN" || fail "F11 left it fullscreen"
  # The first window: the scene's shape at the largest scale at which it
  # and the window manager's frame fit the screen, the scene at its own
  # size in its middle, wherever the window manager put it.
  until_true window_title_shown || true
  window_shown || fail "the first window is $(geometry) with a frame $(xprop -id "$wid" _NET_FRAME_EXTENTS)"
  at_least "$("$check" same "$rundir/desktop-window.ppm" Img0 "$wx" "$wy")" 0.99 "title picture in the middle of the window"
  until_true grep -q "window=windowed" "$XDG_CONFIG_HOME/nightdropper/settings.ini" 2>/dev/null ||
    fail "the window mode was not kept"

  xdotool key --window "$wid" F11
  until_true fullscreen || fail "F11 did not go back to fullscreen"
  until_true fullscreen_again || fail "F11: the window is $(geometry) when fullscreen"
  xdotool key --window "$wid" alt+Return
  until_true sh -c "! xprop -id $wid _NET_WM_STATE | grep -q FULLSCREEN" || fail "Alt+Enter left it fullscreen"
  until_true window_shown || fail "Alt+Enter: the window is $(geometry), not the first window with a title bar"
  xdotool key --window "$wid" alt+Return
  until_true fullscreen || fail "Alt+Enter did not go back to fullscreen"
  until_true fullscreen_again || fail "Alt+Enter: the window is $(geometry) when fullscreen"

  # A running game, then the focus goes to another window.
  # The first piece is the cloud bonus, too faint to tell on the board: a
  # fast drop lands it, and the next piece falls as plain blocks.
  # The cloud piece comes with the game's first tick, within 0.3 s of F1.
  xdotool key --window "$wid" F1
  sleep 0.3
  xdotool key --window "$wid" Down
  # Pairs of shots 1.2 s apart (the span over which a falling piece moves a
  # few rows) until one shows the plain piece falling; the first may come
  # while the cloud piece is still landing.
  for _ in $(seq 10); do
    calm_shot play-1
    sleep 1.2
    calm_shot play-2
    [ "$(board_moves play-1 play-2)" -ge 1 ] && break
  done
  at_least "$(board_moves play-1 play-2)" 1 "the piece falls while the game runs"
  xclock -geometry 150x150+0+0 > /dev/null 2>&1 &
  other=$!
  owid=$(timeout 20 xdotool search --sync --onlyvisible --class xclock | head -1)
  # The keyboard focus moves to it, as a click on it would do (openbox
  # keeps a fullscreen window's focus against xdotool's activation request).
  xdotool windowfocus --sync "$owid"
  until_true pause_shown || true
  sleep 2   # the span over which the board must stand still
  calm_shot away-2
  at_least "$("$check" differ "$rundir/away-1.ppm" Imageback 320 156 594 75 92 24)" 0.1 "the pause notice shows"
  at_most "$(board_moves away-1 away-2)" 0 "the board stood still for 2 s"
  kill "$other"; other=

  # Back to the game: still paused until P. Then a window closed by its
  # title bar (the window manager's close) ends the program.
  xdotool windowfocus --sync "$wid"
  sleep 0.5   # the span in which a resume on return would move the piece
  calm_shot back
  at_most "$(board_moves away-2 back)" 0 "no resume on return"
  xdotool key --window "$wid" Escape
  xdotool key --window "$wid" F11
  until_true window_shown || fail "F11 on the menu: the window is $(geometry), not the first window with a title bar"
  wmctrl -c Nightdropper
  nd_expect_exit "the title bar's close"
  echo "PASS: fullscreen state, F11 and Alt+Enter, a pause when the focus goes, the title bar's close"
}

large() {
  start_wm
  start_game 4k large_shown
  fullscreen || fail "not fullscreen at 3840 x 2160"
  at_least "$("$check" same "$rundir/4k-title.ppm" Img0 1280 696)" 0.99 "title picture at its own size in the middle"
  at_least "$("$check" black "$rundir/4k-title.ppm" 0 0 3840 690)" 0.99 "black above the title"
  xdotool key --window "$wid" Escape
  nd_expect_exit "Esc on the 4K menu"
  echo "PASS: the title picture at its own size on a 3840 x 2160 screen (picture=actual)"
}

if [ "$size" = 3840x2160 ]; then
  large
else
  desktop
  ND_UNDER_XVFB= bash "$self" "$game" "$check" "$out" 3840x2160
fi
