#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# One whole game of the real program under Xvfb at 1920 x 1080, played with
# xdotool keys and clicks and heard through SDL's disk audio driver:
#
#   title menu with its music -> click on Start -> the opening cloud piece
#   eats the plain block of the rubble -> seven shifts, a pause and resume,
#   a turn attempt, a fast drop and its cancel -> the single block drops
#   into the gap of the bottom row and clears it -> a cloud piece -> a bar
#   of five turned upright and dropped -> single blocks stacked to the top
#   -> game over with a place in the table -> a name typed and saved -> the
#   title music back five seconds after game over -> OK to the menu -> F2
#   shows the new entry -> Enter closes it -> Esc ends the program.
#
# The game build's generator makes every board draw the same from run to run
# (PlaythroughRandom.h), and the sound library is one pure tone per cue
# (CueTones.h), so the recording tells which cues sounded when. Each step is
# checked on a screenshot, by pixels, as soon as it is done; the cues are
# checked at the end, each in the stretch of the recording that follows its
# step. Times of the recording are taken from its length at each step, so the
# disk driver's drift from the wall clock does not matter.
#
# The screenshots, board readings, the recording, its cue timeline, the
# steps' times and the saved high-score file stay in the artefacts folder.
#
# Given the game's own library and the recording_levels tool as two more
# arguments, the same game is played with the sounds a player hears: game
# over is then seen on the screen rather than heard, and instead of the cues
# the recording is checked for clipped samples and its loudness printed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
source "$(dirname "$0")/../../scripts/lib/screen-checks.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
game="$(realpath "$1")"; tone_library="$(realpath "$2")"; listen="$(realpath "$3")"; check="$(realpath "$4")"
out="$(realpath -m "$5")"
game_sounds="${6:+$(realpath "$6")}"; levels="${7:+$(realpath "$7")}"
rm -rf "$out"
mkdir -p "$out"
rundir="$(mktemp -d)"
pid=""
pngs=()
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  for p in "${pngs[@]}"; do wait "$p" || true; done
  rm -rf "$rundir"
}
trap cleanup EXIT

audio="$out/audio.raw"
# Seconds of recording: 44100 frames of two 4-byte channels a second.
atime() { awk -v b="$(stat -c %s "$audio" 2>/dev/null || echo 0)" 'BEGIN { printf "%.3f", b / 352800 }'; }
t0=$(wall)
step() {  # step NAME: remembers when the step happened, on both clocks
  local a; a=$(atime)
  printf '%-16s wall %8.3f  audio %8.3f\n' "$1" "$(awk -v w="$(wall)" -v s="$t0" 'BEGIN { print w - s }')" "$a" \
    >> "$out/steps.txt"
  printf -v "at_$1" '%s' "$a"
  printf -v "wall_$1" '%s' "$(wall)"
}

fail() {
  echo "FAIL: $*"
  [ -f "$out/last.board.txt" ] && { echo "last board reading:"; cat "$out/last.board.txt"; }
  exit 1
}
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }' || fail "$3: $1 < $2"; }
at_most() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v <= m) }' || fail "$3: $1 > $2"; }

# The PNG kept for people is written on the side, since encoding it takes
# longer than the checks.
keep() {
  convert "$rundir/$1.ppm" -define png:compression-level=1 "$out/$1.png" &
  pngs+=($!)
}

POINT="465 396 102 44"; LEVEL="474 346 85 61"     # the score and level labels
LIST="884 374 169 148"; LIST_TOP="884 374 169 16"  # the high-score list and its first line
# --- The run folder: the game, the tone library, no high-score file --------
cp "$game" "$rundir/nightdropper"
mkdir -p "$rundir/dat"
if [ -n "$game_sounds" ]; then cp "$game_sounds" "$rundir/dat/snd.sdl"; else "$tone_library" "$rundir/dat/snd.sdl"; fi
# The player's settings live in the run's own folder, never in the home.
export XDG_CONFIG_HOME="$rundir/config"
# The checks read the scene at its stored places: shown at its own size.
nd_actual_picture "$XDG_CONFIG_HOME"
cd "$rundir"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" ./nightdropper > "$out/game.log" 2>&1 &
pid=$!
nd_wait_window || fail "no window appeared"
step launched

# Waits for the recording to reach a time (on its own clock), up to 30 s.
audio_past() { awk -v a="$(atime)" -v w="$1" 'BEGIN { exit !(a >= w) }'; }
until_audio() { nd_wait_for 30 audio_past "$1" || fail "the recording stopped at $(atime) s, short of $1 s"; }

# --- 1. The title menu, with its music -------------------------------------
poll_shot 01-title 10 title_shown
at_least "$("$check" black "$rundir/01-title.ppm" 0 0 1920 150)" 0.99 "black above the title"
# The menu stays until the listener hears its music and ambience; with the
# game's own sounds, for a second of the recording.
menu_heard() {
  local got; got=" $("$listen" present "$audio" 0.3 "$(atime)") "
  [[ "$got" == *" TitleMusic "* && "$got" == *" WindLoop "* ]]
}
if [ -n "$game_sounds" ]; then
  until_audio "$(awk -v a="$(atime)" 'BEGIN { print a + 1 }')"
else
  nd_wait_for 20 menu_heard || true   # the cue checks at the end say what was missing
fi
step title

# --- 2. A click on the Start hot spot --------------------------------------
step start
xdotool mousemove --sync 960 330 click 1
# The rubble, and above it nothing but the loose blocks of the opening
# cloud piece in columns 5, 7 and 9 (drawn with see-through edges), which
# comes with the first tick of the game.
new_game() {
  rubble_rows && [ "${rows[26]}" = ".....#.#.............." ] && only_in_columns 23 5 7 9 &&
    [ "$(count_in 0 23 '#?')" -ge 2 ]
}
poll_board 02-start 10 new_game
title_gone "$rundir/02-start.ppm" || fail "the title menu after Start"

# --- 3. The cloud piece eats the plain block, the first piece comes --------
# The eaten block scores 50 and starts the first scare effect: from the
# pop-up's first tick, 100 ms after the eating, a ghost jumps at the right
# edge of the screen, in the black margin, for most of a second. The
# floating score and its splat rise from the eaten cell meanwhile, so only
# that cell is looked at here. The ghost shows for less than a second, so
# each shot is looked at for it first, and its board read only then.
eaten() {
  ! share_ge "$("$check" black "$1" 1649 0 271 646)" 0.5 && read_board 03-eaten && [ "${rows[26]:7:1}" = . ]
}
poll_shot 03-eaten 8 eaten
# When the other two loose blocks have vanished on stones, the single block
# of every game's first ordinary piece comes in column 5.
first_piece() {
  rubble_rows && [ "${rows[26]}" = "$STONES" ] && [ "$(count_in 0 23 '#?')" -eq 1 ] &&
    [ "$(piece_row 23 5)" -ge 0 ] && [ "$(piece_row 23 5)" -le 8 ]
}
poll_board 03-first-piece 12 first_piece
step first_piece
at_least "$("$check" changed "$rundir/02-start.ppm" "$rundir/03-first-piece.ppm" $POINT)" 0.02 "the score after the eaten block"

# --- 4. Seven shifts to the right ------------------------------------------
step shifts
xdotool key --delay 250 Right Right Right Right Right Right Right
step shifted

# --- 5. Pause and resume ---------------------------------------------------
# The pause follows the shifts at once, and they are checked on the paused
# board: the piece falls as little as can be before the fast drop of step 6,
# which needs room below it.
step pause
xdotool key p
paused() { share_ge "$(label_pause "$1")" 0.05; }
running() { ! share_ge "$(label_pause "$1")" 0.01; }
poll_shot 05-paused 10 paused
at_least "$(label_pause "$rundir/05-paused.ppm")" 0.05 "the pause notice"
shot 04-shifted
read_board 04-shifted
rubble_rows && [ "${rows[26]}" = "$STONES" ] || fail "the rubble after the shifts"
only_in_columns 23 12 && [ "$(count_in 0 23 '#')" -eq 1 ] || fail "the piece is not in column 12 after seven shifts"
sleep 1   # the span over which the board must stand still
shot 05-still-paused
at_most "$("$check" changed "$rundir/05-paused.ppm" "$rundir/05-still-paused.ppm" $BOARD)" 0 "the board moved while paused"
step resume
xdotool key p

# --- 6. A turn attempt, a fast drop and its cancel -------------------------
# Right after the resume, for the same room below the piece; the resume is
# checked after them. Rows 24 to 26 of column 12 lie bare above the gap, so
# the piece is looked for down to row 26.
# A single block does not turn: the up arrow plays nothing.
step turn_attempt
xdotool key Up
sleep 0.4   # the span in which a turn would sound
step fast_drop
xdotool key Down
# The times on the recording around the drop and its cancel are read with
# a single stat each, so that the Up follows the drop closely however loaded
# the machine; the step's bookkeeping comes after it. The cues are looked
# for from the time before the key was sent to a while after it was.
drop_sent_bytes=$(stat -c %s "$audio")
sleep 0.1
cancel_bytes=$(stat -c %s "$audio")
xdotool key Up
cancel_sent_bytes=$(stat -c %s "$audio")
bytes_at() { awk -v b="$1" 'BEGIN { printf "%.3f", b / 352800 }'; }
sent_fast_drop=$(bytes_at "$drop_sent_bytes")
at_cancel=$(bytes_at "$cancel_bytes")
sent_cancel=$(bytes_at "$cancel_sent_bytes")
printf '%-16s audio %8.3f, sent by %8.3f\n' cancel "$at_cancel" "$sent_cancel" >> "$out/steps.txt"
# Back to a row per 350 ms: in the time between two shots the piece falls
# by about that many rows, where the fast drop would take seven times as many.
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
[ "$row_a" -ge 0 ] && [ "$row_b" -ge "$row_a" ] && [ "$row_b" -le $((row_a + most)) ] ||
  fail "after the cancel the piece should fall slowly (row $row_a, then $row_b; at most $most rows)"
poll_shot 06-resumed 10 running
at_most "$(label_pause "$rundir/06-resumed.ppm")" 0.01 "the pause notice after the resume"

# --- 7. The drop into the gap clears the bottom row ------------------------
step drop
xdotool key Down
# The stones of column 5, one row down, and nothing else but the loose
# blocks of the next cloud piece.
row_cleared() {
  [ "${rows[25]}" = "$STONES" ] && [ "${rows[26]}" = "$STONES" ] && [ "${rows[27]}" = "$STONES" ] &&
    only_in_columns 24 5 7 9
}
poll_board 08-row-cleared 8 row_cleared
at_least "$("$check" changed "$rundir/07-falling-slowly.ppm" "$rundir/08-row-cleared.ppm" $LEVEL)" 0.02 "the level after the cleared row"
at_least "$("$check" changed "$rundir/07-falling-slowly.ppm" "$rundir/08-row-cleared.ppm" $POINT)" 0.02 "the score after the cleared row"

# --- 8. After the cloud piece, a bar of five: turned upright, dropped -------
bar_lying() {
  local r
  for ((r = 4; r <= 14; r++)); do
    [ "${rows[r]}" = ".....#####............" ] && [ "$(count_in 0 24 '#?')" -eq 5 ] &&
      [ "${rows[25]}" = "$STONES" ] && return 0
  done
  return 1
}
poll_board 09-bar 15 bar_lying
step turn
xdotool key Up
sent_turn=$(atime)
bar_upright() {
  local r
  only_in_columns 24 7 && [ "$(count_in 0 24 '#')" -eq 5 ] && [ "$(count_in 0 24 '?')" -eq 0 ] || return 1
  r=$(piece_row 24 7)
  for ((k = r; k < r + 5; k++)); do [ "${rows[k]:7:1}" = "#" ] || return 1; done
}
poll_board 10-bar-upright 5 bar_upright
step bar_drop
xdotool key Down
bar_locked() {
  local k
  for ((k = 23; k <= 27; k++)); do [ "${rows[k]:7:1}" = "#" ] || return 1; done
  for ((k = 25; k <= 27; k++)); do [ "${rows[k]:5:1}" = "#" ] || return 1; done
}
poll_board 11-bar-locked 10 bar_locked

# --- 9. Single blocks stacked in column 5 up to the top row ----------------
# A fast drop for every new piece, until the game-over sound is heard.
# Some ten pieces in, a look at the heap: the bar in column 7 and a column
# of single blocks in column 5, with at most a floating score beside it.
stack_growing() {
  only_in_columns 27 4 5 6 7 8 && [ "${rows[23]:7:1}${rows[27]:7:1}" = "##" ] &&
    [ "$(piece_row 27 5)" -le 18 ] && [ "${rows[19]:5:1}${rows[22]:5:1}" = "##" ]
}
step stacking
go=none
looked=""
for i in $(seq 400); do
  xdotool key Down
  sleep 0.15   # the pace of the drops, a little slower than a new piece comes
  if [ -z "$looked" ] && [ "$i" -ge 40 ]; then
    grab 12-stacking
    read_board 12-stacking
    stack_growing && { looked=yes; keep 12-stacking; }
    [ "$i" -le 100 ] || [ -n "$looked" ] || { keep 12-stacking; fail "the heap while stacking"; }
  fi
  a=$(atime)
  if [ -n "$game_sounds" ]; then
    if [ $((i % 8)) -eq 0 ]; then grab 12-watch; name_selected "$rundir/12-watch.ppm" && go=$a; fi
  else
    go=$("$listen" onset "$audio" GameOverSting "$(awk -v a="$a" 'BEGIN { print a - 1.5 }')" "$a")
  fi
  [ "$go" != none ] && break
done
[ "$go" != none ] || fail "no game over after 60 seconds of stacking"
[ -n "$looked" ] || fail "no look at the heap while stacking"
step game_over
# The final board stays 1.5 s under its game-over line before the table.
poll_shot 13-game-over 10 name_selected
at_most "$(ok_shown "$rundir/13-game-over.ppm")" 0.05 "the OK button during the name entry"

# --- 10. The name, typed and saved -----------------------------------------
xdotool type --delay 100 Ghoul
name_typed() {
  share_ge 0 "$("$check" colour "$1" 891 537 132 21 0 0 128)" &&
    share_ge "$("$check" changed "$rundir/13-game-over.ppm" "$1" 891 537 132 21)" 0.05
}
poll_shot 14-name-typed 10 name_typed
at_most "$("$check" colour "$rundir/14-name-typed.ppm" 891 537 132 21 0 0 128)" 0 "the selection after typing"
at_least "$("$check" changed "$rundir/13-game-over.ppm" "$rundir/14-name-typed.ppm" 891 537 132 21)" 0.05 "the typed name"
step enter
xdotool key Return
# The table is written whole and then renamed into place.
nd_wait_for 20 test -f highscr.qwe || fail "no highscr.qwe after Enter"
cp highscr.qwe "$out/highscr.qwe"
entered() {
  share_ge "$(ok_shown "$1")" 0.5 && share_ge "$("$check" changed "$rundir/13-game-over.ppm" "$1" $LIST_TOP)" 0.02
}
poll_shot 15-entered 10 entered
at_least "$(ok_shown "$rundir/15-entered.ppm")" 0.5 "the OK button after Enter"
at_least "$("$check" changed "$rundir/13-game-over.ppm" "$rundir/15-entered.ppm" $LIST_TOP)" 0.02 "the first place of the list"
# 27 lines ended by CR LF: place 1 is level 2 with 286 points (50 for the
# eaten block, 4 for the first lock, 102 for the row, then 5 for each of
# the 26 locks at level 2), places 2 to 9 the defaults, and the display
# line of place 1 carries the name.
[ "$(wc -l < highscr.qwe)" -eq 27 ] || fail "highscr.qwe has $(wc -l < highscr.qwe) lines"
[ "$(grep -c $'\r$' highscr.qwe)" -eq 27 ] || fail "highscr.qwe lines do not all end in CR LF"
mapfile -t hs < <(tr -d '\r' < highscr.qwe)
[ "${hs[0]}" = 2 ] && [ "${hs[1]}" = 286 ] || fail "place 1 of highscr.qwe: level ${hs[0]}, points ${hs[1]}"
for ((i = 2; i < 18; i += 2)); do
  [ "${hs[i]}" = 1 ] && [ "${hs[i + 1]}" = 0 ] || fail "place $((i / 2 + 1)) of highscr.qwe: ${hs[i]} ${hs[i + 1]}"
done
[ "${hs[18]}" = "2 L     286 P Ghoul" ] || fail "display line of place 1: '${hs[18]}'"

# --- 11. The title music comes back five seconds after game over; OK -------
# The recording runs a little faster or slower than the wall clock; the
# five seconds of the game's timer are measured on the wall clock.
rate=$(awk -v w="$(wall)" -v s="$wall_launched" -v a="$(atime)" -v l="$at_launched" 'BEGIN { printf "%.4f", (a - l) / (w - s) }')
# OK is pressed once the recording is 6.5 s past game over, so that the
# title music's return at five seconds lies in it.
until_audio "$(awk -v g="$go" -v r="$rate" 'BEGIN { print g + 6.5 * r }')"
step ok
xdotool mousemove --sync 958 583 click 1
poll_shot 16-menu 10 title_shown

# --- 12. F2 shows the new entry; Enter closes the table ---------------------
step f2
xdotool key F2
poll_shot 17-high-scores 10 high_panel_shown
at_most "$("$check" changed "$rundir/15-entered.ppm" "$rundir/17-high-scores.ppm" $LIST)" 0.01 "the list shown by F2"
at_least "$(ok_shown "$rundir/17-high-scores.ppm")" 0.5 "the OK button shown by F2"
xdotool key Return
poll_shot 18-menu-again 10 title_shown
# Let the title music play past its end, so that its repeat can be heard.
until_audio "$(awk -v o="$at_ok" 'BEGIN { print o + 5.5 }')"
step quit

# --- 13. Esc ends the program ----------------------------------------------
xdotool key Escape
nd_expect_exit Esc

# --- With the game's own sounds: levels instead of cues -----------------------
if [ -n "$game_sounds" ]; then
  rm -f "$out/last.board.txt"
  {
    echo "whole run:   $("$levels" "$audio")"
    echo "title menu:  $("$levels" "$audio" 0 "$at_start")"
    echo "the game:    $("$levels" "$audio" "$at_start" "$go")"
  } | tee "$out/levels.txt"
  grep -q " clipped 0 " "$out/levels.txt" || fail "clipped samples in the recording"
  [ "$(grep -c " clipped 0 " "$out/levels.txt")" -eq 3 ] || fail "clipped samples in the recording"
  echo "PASS: the whole game with its own sounds, not one clipped sample"
  exit 0
fi

# --- The cues, step by step ------------------------------------------------
rm -f "$out/last.board.txt"
"$listen" timeline "$audio" > "$out/cues.txt"
add() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a + b }'; }
problems=0
# Each check is written to cue-checks.txt with what was heard.
verdict() {  # verdict OK TEXT
  if [ "$1" = yes ]; then echo "ok    $2" >> "$out/cue-checks.txt"; else
    echo "FAIL  $2" | tee -a "$out/cue-checks.txt"; problems=$((problems + 1)); fi
}
heard() {  # heard WHAT FROM TO CUE...: every cue sounds in the window
  local what="$1" from="$2" to="$3" got c ok=yes; shift 3
  got=" $("$listen" present "$audio" "$from" "$to") "
  for c in "$@"; do [[ "$got" == *" $c "* ]] || ok=no; done
  verdict $ok "$what: cues $* heard in $from .. $to s (heard:$got)"
}
silent() {  # silent WHAT FROM TO CUE...: none of the cues sounds in the window
  local what="$1" from="$2" to="$3" got c ok=yes; shift 3
  got=" $("$listen" present "$audio" "$from" "$to") "
  for c in "$@"; do [[ "$got" != *" $c "* ]] || ok=no; done
  verdict $ok "$what: no cue $* in $from .. $to s (heard:$got)"
}
starts() {  # starts WHAT CUE FROM TO: the cue starts sounding in the window
  local at; at=$("$listen" onset "$audio" "$2" "$3" "$4")
  verdict "$([ "$at" != none ] && echo yes || echo no)" "$1: cue $2 starts in $3 .. $4 s (at $at)"
}
times() {  # times WHAT CUE FROM TO MIN MAX: the cue starts MIN to MAX times in the window
  local n; n=$("$listen" bursts "$audio" "$2" "$3" "$4")
  verdict "$([ "$n" -ge "$5" ] && [ "$n" -le "$6" ] && echo yes || echo no)" \
    "$1: cue $2 starts $5 to $6 times in $3 .. $4 s ($n)"
}

heard "title music and ambience on the menu" 0.3 "$at_start" TitleMusic WindLoop
silent "nothing of a game on the menu" 0 "$at_start" ShiftClick TurnRattle StartToll RowShriek RowFanfare CloudWhoosh EatCrunch LockThud
heard "Start" "$at_start" "$(add "$at_start" 1.5)" StartToll CloudWhoosh
silent "no title music in play" "$(add "$at_start" 0.5)" "$go" TitleMusic
heard "ambience in play" "$at_start" "$at_drop" WindLoop
# Three loose blocks: one eats, two touch stones; the first two land one
# tick apart, so their sounds may run into one.
times "the opening cloud piece eats and touches" EatCrunch "$at_start" "$at_first_piece" 2 3
heard "scare effect 1 after the eaten block" "$at_start" "$(add "$at_first_piece" 1)" Whisper
times "seven shifts" ShiftClick "$at_shifts" "$(add "$at_shifted" 0.3)" 7 7
silent "the single block does not turn" "$at_turn_attempt" "$at_fast_drop" ShiftClick TurnRattle
# A key's cue is looked for from the time before xdotool was started to a
# while after it had sent the key: on a loaded machine xdotool itself may
# take a good part of a second to start.
starts "fast drop" ShiftClick "$at_fast_drop" "$(add "$sent_fast_drop" 0.3)"
starts "fast drop cancelled" TurnRattle "$at_cancel" "$(add "$sent_cancel" 0.4)"
silent "no lock or row before the drop" "$at_start" "$at_drop" RowShriek RowFanfare LockThud
heard "the lock that clears the bottom row" "$at_drop" "$(add "$at_drop" 3)" LockThud RowShriek RowFanfare
heard "scare effect 2 after the cleared row" "$at_drop" "$(add "$at_drop" 3)" ShriekScream
starts "the cloud piece after the cleared row" CloudWhoosh "$(add "$at_drop" 0.2)" "$at_turn"
starts "the bar turns" TurnRattle "$at_turn" "$(add "$sent_turn" 0.5)"
starts "game over" GameOverSting "$(add "$go" -0.1)" "$(add "$go" 0.3)"
# The beat is 1.5 s of the game's clock, the wall clock's.
beat=$(awk -v g="$go" -v r="$rate" 'BEGIN { printf "%.3f %.3f", g + 1.1 * r, g + 2.0 * r }')
starts "a place in the table, after the game-over beat" HighScoreSting ${beat}
silent "no 'no place' sound" "$go" "$(add "$go" 0.5)" TurnRattle
back=$(awk -v g="$go" -v r="$rate" 'BEGIN { printf "%.3f %.3f", g + 4.6 * r, g + 6.4 * r }')
silent "no title music before TimerStartMusic" "$go" "${back% *}" TitleMusic
starts "the title music back five seconds after game over" TitleMusic ${back}
for k in 0 1 2 3 4; do heard "title music on the menu after OK ($k s)" "$(add "$at_ok" "$k")" "$(add "$at_ok" $((k + 1)))" TitleMusic; done
[ "$problems" -eq 0 ] || fail "$problems cue checks failed (timeline in $out/cues.txt, steps in $out/steps.txt)"
echo "PASS: the whole road of one game, by screenshots and cues"
