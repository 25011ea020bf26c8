# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Sourced by the end-to-end runs that check the real program's screen on
# 1920 x 1080 screenshots. The sourcing script sets check (the shot_check
# tool), rundir (scratch folder for the shots), out (artefacts folder) and
# defines fail MESSAGE and keep NAME (writes the PNG kept for people).

wall() { date +%s.%N; }

# nd_fresh_run: the artefacts folder $out emptied, a scratch folder rundir,
# and pid (the program, once started) ended and rundir removed on exit.
nd_fresh_run() {
  rm -rf "$out"
  mkdir -p "$out"
  rundir="$(mktemp -d)"
  pid=""
  trap 'if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi; rm -rf "$rundir"' EXIT
}
share_ge() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }

# A screenshot as a PPM to check (grab); shot also keeps its PNG.
grab() { xwd -root -silent | convert xwd:- "$rundir/$1.ppm"; }
shot() { grab "$1"; keep "$1"; }
# Reads the board of a shot into rows[0..27], one string of 22 cells each
# ('#' block, '.' bare backdrop, '?' partly covered; see shot_check.cpp).
read_board() {
  "$check" board "$rundir/$1.ppm" 740 260 > "$out/$1.board.txt"
  cp "$out/$1.board.txt" "$out/last.board.txt"
  mapfile -t rows < "$out/$1.board.txt"
  [ "${#rows[@]}" -eq 28 ] || fail "no board reading for $1"
}
# Cells of rows FROM..TO (inclusive) matching a character class, as a count.
count_in() {
  local n=0 r s
  for ((r = $1; r <= $2; r++)); do
    s="${rows[r]//[^$3]/}"
    n=$((n + ${#s}))
  done
  echo "$n"
}
# Polls screenshots until the condition (a function reading rows[]) holds.
poll_board() {  # poll_board NAME SECONDS CONDITION
  local name="$1" until; until=$(awk -v n="$(wall)" -v s="$2" 'BEGIN { printf "%.3f", n + s }')
  while :; do
    grab "$name"
    read_board "$name"
    "$3" && { keep "$name"; return 0; }
    awk -v n="$(wall)" -v u="$until" 'BEGIN { exit !(n > u) }' &&
      { keep "$name"; fail "$name: the board never showed what was expected"; }
    sleep 0.05
  done
}
poll_shot() {  # poll_shot NAME SECONDS CONDITION: the same, for any condition on a shot
  local name="$1" until; until=$(awk -v n="$(wall)" -v s="$2" 'BEGIN { printf "%.3f", n + s }')
  while :; do
    grab "$name"
    "$3" "$rundir/$name.ppm" && { keep "$name"; return 0; }
    awk -v n="$(wall)" -v u="$until" 'BEGIN { exit !(n > u) }' &&
      { keep "$name"; fail "$name: the screen never showed what was expected"; }
    sleep 0.05
  done
}

# Screen places on 1920 x 1080: the scene is centred at 320, 156; the board
# panel and the high-score panel both lie at 740, 260.
title_shown() { share_ge "$("$check" same "$1" Img0 320 156)" 0.99; }
title_gone() { ! share_ge "$("$check" same "$1" Img0 320 156)" 0.5; }
high_panel_shown() { share_ge "$("$check" same "$1" Imagehighscore 740 260)" 0.4; }
name_selected() { high_panel_shown "$1" && share_ge "$("$check" colour "$1" 891 537 132 21 0 0 128)" 0.1; }
# The game-over beat: "Game over" and the statistics line 200 and 240 px
# down the board, white letters (about 200 pixels of the word, 100 of the
# line), the name entry not yet shown.
over_line_shown() {
  share_ge "$("$check" colour "$1" 740 460 440 30 255 255 255)" 0.008 &&
    share_ge "$("$check" colour "$1" 740 500 440 22 255 255 255)" 0.004 && ! name_selected "$1"
}
ok_shown() { "$check" differ "$1" Imagehighscore 740 260 142 299 155 38; }  # share of the OK panel's place that it covers
label_pause() { "$check" differ "$1" Imageback 320 156 590 77 100 22; }       # share of Labelpause's place that it covers

# The board panel on the screen, and the rubble of PlaythroughRandom.h that
# the play-throughs start on.
BOARD="740 260 440 560"
STONES=".....#................"
rubble_rows() {
  [ "${rows[24]}" = "$STONES" ] && [ "${rows[25]}" = "$STONES" ] && [ "${rows[27]}" = "############.#########" ]
}
# only_in_columns LAST COLUMNS...: rows 0..LAST show the bare backdrop
# everywhere but in the given columns.
only_in_columns() {
  local last="$1" r c s; shift
  for ((r = 0; r <= last; r++)); do
    s="${rows[r]}"
    for c in "$@"; do s="${s:0:c}.${s:c+1}"; done
    [ "$s" = "......................" ] || return 1
  done
}
piece_row() {  # the top row of rows 0..LAST with a '#' in column C
  local r
  for ((r = 0; r <= $1; r++)); do [ "${rows[r]:$2:1}" = "#" ] && { echo "$r"; return; }; done
  echo -1
}
