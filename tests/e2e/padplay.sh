#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# One whole game of the real program under Xvfb at 1920 x 1080, played with
# a virtual gamepad alone (VirtualPads.h: the pads live in the test build's
# own process and are worked through its standard input):
#
#   a pad plugged in on the title menu -> Start starts a game -> the first
#   piece, four d-pad and three stick shifts to the right -> the pad
#   unplugged: the game pauses -> a second pad plugged in, Start resumes ->
#   A on a single block turns nothing, B drops fast, d-pad up cancels, B
#   again drops it into the gap of the bottom row -> a bar of five turned
#   upright with A and dropped with B -> single blocks dropped with d-pad
#   down to the top -> game over, "YourName" selected -> A keeps it and the
#   table is saved -> A on OK back to the menu -> Y shows the table, A
#   closes it -> Back ends the program.
#
# The board's draws are those of the keyboard play-through
# (PlaythroughRandom.h). Each step is checked on a screenshot by pixels; the
# screenshots, the pad's log and the saved table stay in the artefacts folder.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
source "$(dirname "$0")/../../scripts/lib/screen-checks.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
game="$(realpath "$1")"; dat="$(realpath "$2")"; check="$(realpath "$3")"
out="$(realpath -m "$4")"
rm -rf "$out"
mkdir -p "$out"
rundir="$(mktemp -d)"
pid=""
pngs=()
cleanup() {
  exec 3>&- 2>/dev/null || true
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  for p in "${pngs[@]}"; do wait "$p" || true; done
  rm -rf "$rundir"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$out/last.board.txt" ] && { echo "last board reading:"; cat "$out/last.board.txt"; }
  echo "game log:"; tail -20 "$out/game.log" || true
  exit 1
}
at_least() { share_ge "$1" "$2" || fail "$3: $1 < $2"; }
at_most() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v <= m) }' || fail "$3: $1 > $2"; }

# The pad: commands to the game's standard input, then a wait until the
# game's log says they were carried out. pads COMMAND... sends them all at
# once, so that their "wait MS" times them on the pad's side; pad WORDS...
# sends one. A command that ends the program is not answered.
sent=0
pads() {
  printf '%s\n' "$@" >&3
  sent=$((sent + $#))
  local until=$((SECONDS + 20))
  until [ "$(grep -c '^pad: ' "$out/game.log")" -ge "$sent" ] || ! kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -lt $until ] || fail "the pad did not carry out: $*"
    sleep 0.02
  done
  grep -q "^pad: error" "$out/game.log" && fail "the pad: $(grep '^pad: error' "$out/game.log")"
  return 0
}
pad() { pads "$*"; }

# The PNG kept for people is written on the side, since encoding it takes
# longer than the checks.
keep() {
  convert "$rundir/$1.ppm" -define png:compression-level=1 "$out/$1.png" &
  pngs+=($!)
}
paused() { share_ge "$(label_pause "$1")" 0.05; }
running() { ! share_ge "$(label_pause "$1")" 0.01; }

# --- The run folder: the game and its sound library, no high-score file -----
cp "$game" "$rundir/nightdropper"
cp -r "$dat" "$rundir/dat"
mkfifo "$rundir/pad"
# The player's settings live in the run's own folder, never in the home.
export XDG_CONFIG_HOME="$rundir/config"
# The checks read the scene at its stored places: shown at its own size.
nd_actual_picture "$XDG_CONFIG_HOME"
cd "$rundir"
SDL_AUDIODRIVER=dummy ./nightdropper < "$rundir/pad" > "$out/game.log" 2>&1 &
pid=$!
exec 3> "$rundir/pad"
nd_wait_window || fail "no window appeared"

# --- 1. A pad plugged in on the title menu; Start starts a game -------------
poll_shot 01-title 10 title_shown
pad plug
pad tap 0 start
new_game() {
  rubble_rows && [ "${rows[26]}" = ".....#.#.............." ] && only_in_columns 23 5 7 9 &&
    [ "$(count_in 0 23 '#?')" -ge 2 ]
}
poll_board 02-started 10 new_game
title_gone "$rundir/02-started.ppm" || fail "the title menu after Start"

# --- 2. The first piece, shifted seven columns right ------------------------
first_piece() {
  rubble_rows && [ "${rows[26]}" = "$STONES" ] && [ "$(count_in 0 23 '#?')" -eq 1 ] &&
    [ "$(piece_row 23 5)" -ge 0 ] && [ "$(piece_row 23 5)" -le 8 ]
}
poll_board 03-first-piece 20 first_piece
# The shifts and the unplug of step 3 go as one sequence, and the shifts
# are checked on the paused board: the piece falls as little as can be
# before the fast drop of step 4, which needs room below it.
pads "tap 0 right" "wait 100" "tap 0 right" "wait 100" "tap 0 right" "wait 100" "tap 0 right" "wait 100" \
  "stick 0 30000" "wait 100" "stick 0 0" "wait 100" "stick 0 30000" "wait 100" "stick 0 0" "wait 100" \
  "stick 0 30000" "wait 100" "stick 0 0" "wait 100" "unplug 0"

# --- 3. Unplugged during play: paused; another pad resumes with Start -------
poll_shot 05-unplugged-paused 5 paused
shot 04-shifted
read_board 04-shifted
only_in_columns 23 12 && [ "$(count_in 0 23 '#')" -eq 1 ] ||
  fail "the piece is not in column 12 after four d-pad and three stick shifts"
sleep 1   # the span over which the board must stand still
shot 05-still-paused
at_most "$("$check" changed "$rundir/05-unplugged-paused.ppm" "$rundir/05-still-paused.ppm" $BOARD)" 0 \
  "the board moved while paused"
pad plug

# --- 4. A does not turn a single block; B drops fast, up cancels ------------
# Start and these go as one sequence, for the same room below the piece;
# the resume is checked after them. Rows 24 to 26 of column 12 lie bare
# above the gap, so the piece is looked for down to row 26.
pads "tap 1 start" "tap 1 a" "wait 300" "tap 1 b" "wait 100" "tap 1 up"
shot 07-cancelled
w_a=$(wall)
read_board 07-cancelled
row_a=$(piece_row 26 12)
sleep 0.7   # the span over which the piece falls slowly, measured on the wall clock
shot 07-falling-slowly
w_b=$(wall)
read_board 07-falling-slowly
row_b=$(piece_row 26 12)
most=$(awk -v a="$w_a" -v b="$w_b" 'BEGIN { printf "%d", (b - a) / 0.35 + 2 }')
only_in_columns 23 12 || fail "A turned or moved the single block"
[ "$row_a" -ge 0 ] && [ "$row_b" -ge "$row_a" ] && [ "$row_b" -le $((row_a + most)) ] ||
  fail "after the cancel the piece should fall slowly (row $row_a, then $row_b; at most $most rows)"
poll_shot 06-resumed 5 running

# --- 5. B drops it into the gap: the bottom row clears ----------------------
pad tap 1 b
row_cleared() {
  [ "${rows[25]}" = "$STONES" ] && [ "${rows[26]}" = "$STONES" ] && [ "${rows[27]}" = "$STONES" ] &&
    only_in_columns 24 5 7 9
}
poll_board 08-row-cleared 8 row_cleared

# --- 6. A bar of five: A turns it upright, B drops it -----------------------
bar_lying() {
  local r
  for ((r = 4; r <= 14; r++)); do
    [ "${rows[r]}" = ".....#####............" ] && [ "$(count_in 0 24 '#?')" -eq 5 ] &&
      [ "${rows[25]}" = "$STONES" ] && return 0
  done
  return 1
}
poll_board 09-bar 15 bar_lying
pad tap 1 a
bar_upright() {
  local r k
  only_in_columns 24 7 && [ "$(count_in 0 24 '#')" -eq 5 ] && [ "$(count_in 0 24 '?')" -eq 0 ] || return 1
  r=$(piece_row 24 7)
  for ((k = r; k < r + 5; k++)); do [ "${rows[k]:7:1}" = "#" ] || return 1; done
}
poll_board 10-bar-upright 5 bar_upright
pad tap 1 b
bar_locked() {
  local k
  for ((k = 23; k <= 27; k++)); do [ "${rows[k]:7:1}" = "#" ] || return 1; done
  for ((k = 25; k <= 27; k++)); do [ "${rows[k]:5:1}" = "#" ] || return 1; done
}
poll_board 11-bar-locked 10 bar_locked

# --- 7. Single blocks dropped with d-pad down until the game ends -----------
over=""
for i in $(seq 400); do
  pad tap 1 down
  sleep 0.07   # the pace of the drops, a little slower than a new piece comes
  if [ $((i % 5)) -eq 0 ]; then
    grab 12-game-over
    name_selected "$rundir/12-game-over.ppm" && { over=yes; break; }
    if [ "$i" -eq 40 ]; then cp "$rundir/12-game-over.ppm" "$rundir/12-stacking.ppm"; keep 12-stacking; fi
  fi
done
[ -n "$over" ] || fail "no game over after 400 fast drops"
keep 12-game-over
at_most "$(ok_shown "$rundir/12-game-over.ppm")" 0.05 "the OK button during the name entry"

# --- 8. A keeps the offered name; the table is saved ------------------------
sleep 0.5   # the span in which a late drop would reach the name entry
shot 13-name-still-selected
name_selected "$rundir/13-name-still-selected.ppm" || fail "the d-pad's drops after the end touched the name"
pad tap 1 a
# The table is written whole and then renamed into place.
nd_wait_for 20 test -f highscr.qwe || fail "no highscr.qwe after A"
cp highscr.qwe "$out/highscr.qwe"
ok_after_a() { share_ge "$(ok_shown "$1")" 0.5; }
poll_shot 14-name-kept 10 ok_after_a
at_least "$(ok_shown "$rundir/14-name-kept.ppm")" 0.5 "the OK button after A"
mapfile -t hs < <(tr -d '\r' < highscr.qwe)
[ "${#hs[@]}" -eq 27 ] || fail "highscr.qwe has ${#hs[@]} lines"
[ "${hs[0]}" = 2 ] || fail "place 1 of highscr.qwe: level ${hs[0]}"
[[ "${hs[18]}" == "2 L "*" P YourName" ]] || fail "display line of place 1: '${hs[18]}'"

# --- 9. A on OK: the menu; Y shows the table, A closes it -------------------
pad tap 1 a
poll_shot 15-menu 10 title_shown
pad tap 1 y
poll_shot 16-high-scores 10 high_panel_shown
at_least "$("$check" changed "$rundir/15-menu.ppm" "$rundir/16-high-scores.ppm" 884 374 169 16)" 0.02 \
  "the first place of the list"
pad tap 1 a
poll_shot 17-menu-again 10 title_shown

# --- 10. Back ends the program ----------------------------------------------
pad tap 1 back
nd_expect_exit Back
rm -f "$out/last.board.txt"
echo "PASS: a whole game played with a gamepad, unplugged and plugged in again on the way"
