#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The play aids in the real program under Xvfb at 1920 x 1080, from a
# settings file with preview=on, ghost=on and start_level=5: the next
# piece's plaque right of the board, a game of fast drops stacked to the
# top, then the final board with "Game over" and the statistics line over
# it for 1.5 s (keys pressed meanwhile are not taken), then the high-score
# table with the name entry. Enter keeps the name, Enter on OK goes back to
# the menu, Esc ends the program.
# The screenshots stay in the artefacts folder for a person to look at.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
game="$1"; check="$2"; out="$3"
rm -rf "$out"; mkdir -p "$out"
rundir="$(mktemp -d)"
trap 'rm -rf "$rundir"' EXIT
cp "$game" "$rundir/nightdropper"
[ -d "$(dirname "$game")/dat" ] && cp -r "$(dirname "$game")/dat" "$rundir/"

fail() { echo "FAIL: $*"; exit 1; }
keep() { convert "$rundir/$1.ppm" "$out/$1.png"; }
at_least() { share_ge "$1" "$2" || fail "$3: $1 < $2"; }
source "$(dirname "$0")/../../scripts/lib/screen-checks.sh"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$rundir/audio.raw"
export XDG_CONFIG_HOME="$rundir/config"
mkdir -p "$XDG_CONFIG_HOME/nightdropper"
# The checks read the scene at its stored places: shown at its own size.
printf 'preview=on\nghost=on\nstart_level=5\npicture=actual\n' > "$XDG_CONFIG_HOME/nightdropper/settings.ini"

# Screen places: the scene at 320, 156; the plaque at 1004, 160 in it.
plaque_shown() { share_ge "$("$check" differ "$1" Imageback 320 156 1034 228 100 100)" 0.5; }
# The table itself: the board shows half of its pixels already (both are
# the same slate), the table nearly all.
table_shown() { share_ge "$("$check" same "$1" Imagehighscore 740 260)" 0.75; }

cd "$rundir"
./nightdropper > "$out/game.log" 2>&1 &
pid=$!
nd_wait_window || fail "no window appeared"
poll_shot 00-title 20 title_shown
xdotool key --window "$wid" F1
in_play() { grab 01-in-play; plaque_shown "$rundir/01-in-play.ppm"; }
nd_wait_for 20 in_play || true
keep 01-in-play
plaque_shown "$rundir/01-in-play.ppm" || fail "no plaque right of the board"
at_least "$("$check" differ "$rundir/01-in-play.ppm" imggameback 740 260 0 480 440 80)" 0.3 "rubble in the bottom rows"

# Fast drops in the middle until the game ends; the line shows first. The
# moment it is seen, Enter and the down arrow: not taken during the beat
# (Enter would keep the offered name at once). Whether they came during the
# beat is seen on a shot taken right after them; on a busy machine the
# line may be gone by then.
over=""; during=""
for i in $(seq 600); do
  xdotool key --window "$wid" Down
  sleep 0.1
  [ "$i" -eq 12 ] && shot 02-stacking
  grab 03-game-over-line
  if over_line_shown "$rundir/03-game-over-line.ppm"; then
    over=$(wall)
    xdotool key --window "$wid" Return Down
    grab 03-after-keys
    over_line_shown "$rundir/03-after-keys.ppm" && during=yes
    break
  fi
  # A shot takes a while; the line shows for 1.5 s, the table for good.
  [ $((i % 10)) -eq 0 ] && name_selected "$rundir/03-game-over-line.ppm" &&
    { keep 03-game-over-line; fail "the table came, no game-over line seen"; }
done
[ -n "$over" ] || { keep 03-game-over-line; fail "no game-over line after 600 fast drops"; }
keep 03-game-over-line
keep 03-after-keys
poll_shot 04-high-scores 4 table_shown
waited=$(awk -v n="$(wall)" -v o="$over" 'BEGIN { printf "%.2f", n - o }')
awk -v w="$waited" 'BEGIN { exit !(w >= 1.0) }' || fail "the table came $waited s after the game-over line"
if [ -n "$during" ]; then
  sleep 0.3
  shot 04-high-scores
  [ -f highscr.qwe ] && fail "a key of the beat entered the name"
  name_selected "$rundir/04-high-scores.ppm" || fail "a key of the beat touched the name"
else
  echo "note: the keys came after the beat on this run"
  sleep 0.5
fi
[ -f highscr.qwe ] || xdotool key --window "$wid" Return
nd_wait_for 20 test -f highscr.qwe || fail "no highscr.qwe after Enter"
sleep 0.3
xdotool key --window "$wid" Return
poll_shot 05-menu 3 title_shown
xdotool key --window "$wid" Escape
nd_expect_exit "OK, then Esc on the menu"
echo "PASS: the plaque in play, the game-over line over the final board for $waited s, then the table"
