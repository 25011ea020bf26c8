#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The installed program, started by its path from a folder that has nothing
# of the game in it, under Xvfb at 1920 x 1080 with SDL's disk audio driver:
# it finds its sound library in the installation, reaches the title menu
# with its music, and after a short game (fast drops until the well is
# full) keeps its high-score table in $XDG_DATA_HOME/nightdropper/, which it
# makes; the folder it was started from stays empty. The screenshots, the
# recording and the saved table stay in the artifacts folder.
#
#   installed_game.sh BUILD SHOT_CHECK OUT
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
build="$1"; check="$(realpath "$2")"; out="$(realpath -m "$3")"
rm -rf "$out"
mkdir -p "$out"
scratch="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }' || fail "$3: $1 < $2"; }
share_ge() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" > "$out/install.log"
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere"
export XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home"
player="$XDG_DATA_HOME/nightdropper"

grab() { xwd -root -silent | convert xwd:- "$scratch/$1.ppm"; }
keep() { convert "$scratch/$1.ppm" "$out/$1.png"; }
poll_shot() {  # poll_shot NAME SECONDS CONDITION
  local name="$1" i
  for ((i = 0; i < $2 * 5; i++)); do
    grab "$name"
    "$3" "$scratch/$name.ppm" && { keep "$name"; return 0; }
    sleep 0.2
  done
  keep "$name"
  fail "$name: the screen never showed what was expected"
}
title_shown() { share_ge "$("$check" same "$1" Img0 320 156)" 0.99; }
name_entry_shown() {
  share_ge "$("$check" same "$1" Imagehighscore 740 260)" 0.4 &&
    share_ge "$("$check" colour "$1" 891 537 132 21 0 0 128)" 0.1
}

cd "$elsewhere"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/audio.raw" "$prefix/bin/nightdropper" > "$out/game.log" 2>&1 &
pid=$!
nd_wait_window || fail "no window appeared"

# The title menu with its music.
poll_shot 01-title 10 title_shown
sleep 1
at_least "$("$check" loud "$out/audio.raw")" 0.001 "the title music"
[ -d "$player" ] || fail "no player's folder $player"

# A short game: fast drops until the well is full and the name is asked.
xdotool key --window "$wid" F1
asked=""
for _ in $(seq 120); do
  xdotool key --window "$wid" Down
  sleep 0.5
  grab 02-game-over
  name_entry_shown "$scratch/02-game-over.ppm" && { asked=yes; break; }
done
keep 02-game-over
[ -n "$asked" ] || fail "no name asked for after a minute of fast drops"
xdotool type --delay 100 Packager
xdotool key Return
for _ in $(seq 30); do [ -f "$player/highscr.qwe" ] && break; sleep 0.1; done
[ -f "$player/highscr.qwe" ] || fail "no highscr.qwe in $player"
cp "$player/highscr.qwe" "$out/highscr.qwe"
grep -q "P Packager"$'\r'"\$" "$player/highscr.qwe" || fail "the saved table does not hold the name"
grab 03-saved
keep 03-saved

# OK back to the menu, Esc ends the program.
back=""
for _ in $(seq 20); do
  xdotool mousemove --sync 958 583 click 1
  sleep 0.5
  grab 04-menu
  title_shown "$scratch/04-menu.ppm" && { back=yes; break; }
done
keep 04-menu
[ -n "$back" ] || fail "OK did not bring the title menu back"
xdotool key --window "$wid" Escape
nd_expect_exit Esc
[ -z "$(ls -A "$elsewhere")" ] || fail "the program left files where it was started: $(ls -A "$elsewhere")"
echo "PASS: the installed program from an unrelated folder: title menu, music, a game, the table in $player"
