#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The options screen in the real program at 1920 x 1080, by keys alone: F3
# opens it (a screenshot), its Help row shows the help page (a screenshot);
# the four moving keys become W, A, S and D by Enter and the key on their
# rows; the arrows do nothing in a game now (the down arrow drops no
# piece), and a game played with them alone fast-drops until the name is
# asked. The next start reads them back: its options show them (a
# screenshot) and S still drops. The screenshots and the settings file stay
# in the artifacts folder.
#
#   options_keys.sh GAME SHOT_CHECK OUT
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
source "$(dirname "$0")/../../scripts/lib/screen-checks.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
game="$1"; check="$(realpath "$2")"; out="$(realpath -m "$3")"
nd_fresh_run
cp "$game" "$rundir/nightdropper"
cp -r "$(dirname "$game")/dat" "$rundir/"
export XDG_CONFIG_HOME="$rundir/config" SDL_AUDIODRIVER=dummy
nd_settings_file "$XDG_CONFIG_HOME"
# The checks read the scene at its stored places: shown at its own size.
nd_actual_picture "$XDG_CONFIG_HOME"
settings="$XDG_CONFIG_HOME/nightdropper/settings.ini"

fail() { echo "FAIL: $*"; exit 1; }
keep() { convert "$rundir/$1.ppm" "$out/$1.png"; }
# Keys one after another, a moment apart; the game takes them in order.
press() { for k in "$@"; do xdotool key --window "$wid" "$k"; sleep 0.05; done; }
# The options panel covers the middle of the title picture.
options_shown() { ! share_ge "$("$check" same "$1" Img0 320 156)" 0.6 && share_ge "$("$check" same "$1" Img0 320 156)" 0.2; }

start() {
  (cd "$rundir" && exec ./nightdropper) > "$out/game-$1.log" 2>&1 &
  pid=$!
  nd_wait_window || fail "no window appeared"
  poll_shot "title-$1" 20 title_shown || fail "no title menu"
}

# fast_drops KEY NAME SECONDS: a new game, then the key again and again, a
# screenshot after each, until the game ends, for at most SECONDS; then the
# name asked. The key stops at the game-over line (the beat takes no key),
# so that none lands in the name entry. Sets presses and took (seconds);
# fails when the name was not asked.
fast_drops() {
  press F1
  local start; start=$(wall)
  local until; until=$(awk -v n="$start" -v s="$3" 'BEGIN { printf "%.3f", n + s }')
  local over=""
  presses=0
  while awk -v n="$(wall)" -v u="$until" 'BEGIN { exit !(n < u) }'; do
    xdotool key --window "$wid" "$1"
    presses=$((presses + 1))
    sleep 0.1
    grab "$2"
    if over_line_shown "$rundir/$2.ppm" || name_selected "$rundir/$2.ppm"; then over=yes; break; fi
  done
  took=$(awk -v n="$(wall)" -v s="$start" 'BEGIN { printf "%.1f", n - s }')
  [ -n "$over" ] || { keep "$2"; return 1; }
  # The beat is 1.5 s; the name entry comes after it.
  local asked=""
  for _ in $(seq 50); do
    grab "$2"
    name_selected "$rundir/$2.ppm" && { asked=yes; break; }
    sleep 0.1
  done
  keep "$2"
  [ -n "$asked" ] || fail "$2: the game ended, no name asked within 5 s"
}

start first
press F3
poll_shot options 10 options_shown || fail "F3 showed no options"
# From the first row, Up goes round to Close; the help row is two above it.
press Up Up Up Return
# Half a second for the page to be drawn: the shot is for people to look
# at, no check reads it (and so for the options with WASD below).
sleep 0.5
grab help
keep help
press Escape
# Back on the help row; the keys' rows lie 12 rows above it (the six pad
# rows and the last two keys between): the left's, then the right's, the
# turn's and the drop's.
press Up Up Up Up Up Up Up Up Up Up Up Up
press Return a Down Return d Down Return w Down Return s
sleep 0.5
grab options-wasd
keep options-wasd
press Escape
for line in key_left=A key_right=D key_turn=W key_drop=S; do
  nd_wait_for 5 grep -qx "$line" "$settings" || fail "$line is not in the settings: $(cat "$settings")"
done
cp "$settings" "$out/settings.ini"

# The arrows do nothing in a game now: two and a half seconds of the down
# arrow, twice the time a fast drop takes from the top to the floor (24
# rows, 51 ms each), lock no piece: the two rows above the floor's rubble,
# where a piece dropped would lie, stay bare. (The rubble itself is not
# compared: its wandering blocks move on their own.) Falling a row every 0.35 s meanwhile (slower on a busy machine,
# never faster), the piece, seen at first above row 8, is still above them.
# A score pop-up's scare may cover the board for a moment: both readings
# are taken on a clear board (no cell partly covered, the piece and the
# rubble alone), and when none comes in time a new game is tried, three at
# most.
floor_top=28
# clear_board LAST: no cell partly covered; above the rubble's two rows,
# blocks only in rows 0..LAST, six at most (one piece).
clear_board() {
  local r n=0
  [ "$(count_in 0 27 '?')" -eq 0 ] || return 1
  for ((r = 0; r < floor_top - 2; r++)); do
    if [ "$r" -le "$1" ]; then n=$((n + $(count_in "$r" "$r" '#'))); else [ "$(count_in "$r" "$r" '#')" -eq 0 ] || return 1; fi
  done
  [ "$n" -gt 0 ] && [ "$n" -le 6 ]
}
# A new game's board: the rubble's first row (floor_top) low, the piece
# above row 8.
game_began() {
  grab arrows-start
  read_board arrows-start
  for ((floor_top = 8; floor_top < 28; floor_top++)); do [ "$(count_in "$floor_top" "$floor_top" '#')" -gt 0 ] && break; done
  [ "$floor_top" -ge 20 ] && clear_board 7
}
down_pressed() { grab arrows; read_board arrows; clear_board $((floor_top - 3)); }
down_checked=""
for _ in 1 2 3; do
  press F1
  nd_wait_for 5 game_began || { press Escape; continue; }
  keep arrows-start
  floor_rows=("${rows[@]:floor_top - 2:2}")
  began=$(wall)
  while awk -v n="$(wall)" -v b="$began" 'BEGIN { exit !(n < b + 2.5) }'; do
    xdotool key --window "$wid" Down
    sleep 0.2
  done
  nd_wait_for 1.5 down_pressed || { keep arrows; press Escape; continue; }
  keep arrows
  for ((r = floor_top - 2; r < floor_top; r++)); do
    [ "${rows[r]}" = "${floor_rows[r - floor_top + 2]}" ] ||
      fail "the down arrow still drops: row $r was ${floor_rows[r - floor_top + 2]}, is ${rows[r]} (arrows.board.txt)"
  done
  down_checked=yes
  break
done
[ -n "$down_checked" ] || fail "no clear reading of the board in three games (arrows-start, arrows)"
press Escape
poll_shot title-again 10 title_shown || fail "the back key (Esc) left no game"

fast_drops s game-wasd 120 || fail "no name asked for after two minutes of S"
echo "S asked the name after $took s, $presses presses"
press Return Return
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""

# The next start: the keys are read back.
start second
press F3
poll_shot options-kept 10 options_shown || fail "F3 showed no options after a new start"
press Escape
fast_drops s game-kept 120 || fail "S does not drop after a new start"
echo "S asked the name after $took s, $presses presses"
press Return Return
press Escape
nd_expect_exit "Esc on the title menu"
echo "options and WASD: ok"
