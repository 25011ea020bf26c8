#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The installed program, started by its path from a folder that has nothing
# of the game in it, under Xvfb at 1920 x 1080 with SDL's disk audio driver:
# it finds its sound library in the installation, reaches the title menu
# with its music, and after a short game (fast drops until the well is
# full) keeps its high-score table in $XDG_DATA_HOME/nightdropper/, which it
# makes; the folder it was started from stays empty. The screenshots, the
# recording and the saved table stay in the artifacts folder. Its window
# carries the class that the installed desktop entry names.
#
#   installed_game.sh BUILD SHOT_CHECK OUT
set -euo pipefail
here="$(dirname "$0")"
source "$here/../../scripts/lib/game-under-xvfb.sh"
source "$here/../../scripts/lib/screen-checks.sh"
source "$here/installed-checks.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
build="$1"; check="$(realpath "$2")"; out="$(realpath -m "$3")"
nd_fresh_run
fail() { echo "FAIL: $*"; exit 1; }
keep() { convert "$rundir/$1.ppm" "$out/$1.png"; }

prefix="$rundir/prefix"
cmake --install "$build" --prefix "$prefix" > "$out/install.log"
export XDG_DATA_HOME="$rundir/data" XDG_CONFIG_HOME="$rundir/config" HOME="$rundir/home"
nd_settings_file "$XDG_CONFIG_HOME"
player="$XDG_DATA_HOME/nightdropper"
# The checks read the scene at its stored places: shown at its own size.
nd_actual_picture "$XDG_CONFIG_HOME"

# The title menu with its music, in a window of the class its launcher names.
start_elsewhere "$prefix/bin/nightdropper" game
expect_title_with_music game
expect_launcher_class "$prefix/share/applications/org.nightdropper.Nightdropper.desktop"
[ -d "$player" ] || fail "no player's folder $player"

# A short game: fast drops until the well is full and the name is asked.
xdotool key --window "$wid" F1
asked=""
for _ in $(seq 120); do
  xdotool key --window "$wid" Down
  sleep 0.5   # the pace of the drops, a little slower than a new piece comes
  grab 02-game-over
  name_selected "$rundir/02-game-over.ppm" && { asked=yes; break; }
done
keep 02-game-over
[ -n "$asked" ] || fail "no name asked for after a minute of fast drops"
xdotool type --delay 100 Packager
xdotool key Return
nd_wait_for 20 test -f "$player/highscr.qwe" || fail "no highscr.qwe in $player"
cp "$player/highscr.qwe" "$out/highscr.qwe"
grep -q "P Packager"$'\r'"\$" "$player/highscr.qwe" || fail "the saved table does not hold the name"
grab 03-saved
keep 03-saved

# OK back to the menu, Esc ends the program.
back=""
for _ in $(seq 20); do
  xdotool mousemove --sync 958 583 click 1
  sleep 0.5   # a click, then a look, until the menu is back
  grab 04-menu
  title_shown "$rundir/04-menu.ppm" && { back=yes; break; }
done
keep 04-menu
[ -n "$back" ] || fail "OK did not bring the title menu back"
xdotool key --window "$wid" Escape
nd_expect_exit Esc
[ -z "$(ls -A "$elsewhere")" ] || fail "the program left files where it was started: $(ls -A "$elsewhere")"
echo "PASS: the installed program from an unrelated folder: title menu, music, a game, the table in $player"
