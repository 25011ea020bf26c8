#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The options screen in the real program at 1920 x 1080, by keys alone: F3
# opens it (a screenshot), its Help row shows the help page (a screenshot);
# the four moving keys become W, A, S and D by Enter and the key on their
# rows; a game played with them alone (the arrows do nothing now) fast-drops
# until the name is asked. The next start reads them back: its options show
# them (a screenshot) and S still drops. The screenshots and the settings
# file stay in the artifacts folder.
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
press() { for k in "$@"; do xdotool key --window "$wid" "$k"; sleep 0.15; done; }
# The options panel covers the middle of the title picture.
options_shown() { ! share_ge "$("$check" same "$1" Img0 320 156)" 0.6 && share_ge "$("$check" same "$1" Img0 320 156)" 0.2; }

start() {
  (cd "$rundir" && exec ./nightdropper) > "$out/game-$1.log" 2>&1 &
  pid=$!
  nd_wait_window || fail "no window appeared"
  poll_shot "title-$1" 20 title_shown || fail "no title menu"
}

# fast_drops KEY NAME TIMES: a new game, then the key every half second
# until the name is asked, at most TIMES times; fails when it was not.
fast_drops() {
  press F1
  local asked=""
  for _ in $(seq "$3"); do
    press "$1"
    sleep 0.35
    grab "$2"
    name_selected "$rundir/$2.ppm" && { asked=yes; break; }
  done
  keep "$2"
  [ -n "$asked" ]
}

start first
press F3
poll_shot options 10 options_shown || fail "F3 showed no options"
# From the first row, Up goes round to Close; the help row is two above it.
press Up Up Up Return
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
  grep -qx "$line" "$settings" || fail "$line is not in the settings: $(cat "$settings")"
done
cp "$settings" "$out/settings.ini"

# The arrows do nothing in a game now: half a minute of Down asks no name
# (S asks it within that, below).
fast_drops Down arrows 50 && fail "the down arrow still drops"
press Escape
poll_shot title-again 10 title_shown || fail "the back key (Esc) left no game"
start_s=$SECONDS
fast_drops s game-wasd 120 || fail "no name asked for after a minute of S"
echo "S asked the name after $((SECONDS - start_s)) s"
press Return Return
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""

# The next start: the keys are read back.
start second
press F3
sleep 0.5
grab options-kept
keep options-kept
press Escape
fast_drops s game-kept 120 || fail "S does not drop after a new start"
press Return Return
press Escape
nd_expect_exit "Esc on the title menu"
echo "options and WASD: ok"
