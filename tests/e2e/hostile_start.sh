#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The real program where its display or its files are not what they should
# be. Without a display it says so on standard error and ends with a
# failure, instead of running unseen. With its sound library a FIFO it
# shows "SFX-error. Reinstall!" at once and ends with status 1 when the box
# is closed. With its high-score file a FIFO it reports it, goes on to the
# title menu, and Esc ends it with status 0. Screenshots of both boxes are
# kept in the artifacts folder.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb 1280x768 "$0" "$@"
game="$1"; out="$2"; check="$(realpath "$3")"
mkdir -p "$out"
rundir="$(mktemp -d)"
trap 'rm -rf "$rundir"' EXIT
cp "$game" "$rundir/nightdropper"
cp -r "$(dirname "$game")/dat" "$rundir/"
cd "$rundir"
export SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*"; exit 1; }
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
share_ge() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }
# The error box, painted in the window at 470, 318 on this screen: the
# screenshot NAME shows its navy title bar, or does not.
box_shown() {
  xwd -root -silent | convert xwd:- "$out/$1.png"
  convert "$out/$1.png" "$rundir/$1.ppm"
  share_ge "$("$check" colour "$rundir/$1.ppm" 480 322 300 14 0 0 128)" 0.5
}
box_gone() { ! box_shown "$1"; }

# Waits up to 10 s for the program to end; sets status.
wait_end() {
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the program did not end after $1"; }
  status=0
  wait "$pid" || status=$?
}

# 1. No display at all, and a display server that is gone. X servers that
# pick their own number take the lowest free one, and xvfb-run -a counts up
# from 99: none comes near 65535.
for display in "" ":65535"; do
  status=0
  if [ -z "$display" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 ./nightdropper 2> "$out/no-display.log" || status=$?
  else
    env -u WAYLAND_DISPLAY DISPLAY="$display" timeout 10 ./nightdropper 2> "$out/no-display.log" || status=$?
  fi
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "without a display (DISPLAY='$display') the exit status was $status"
  grep -q "cannot open the display: " "$out/no-display.log" || fail "no message on standard error: $(cat "$out/no-display.log")"
  # It ends with SDL's own reason, after the drivers tried and the variables.
  grep -Eq "cannot open the display: none of .* answers \(.*\): .+" "$out/no-display.log" ||
    fail "the message does not end with SDL's reason: $(cat "$out/no-display.log")"
done

# 2. The sound library is a FIFO nobody writes to.
mv dat/snd.sdl dat/snd.sdl.real
mkfifo dat/snd.sdl
start=$(now)
./nightdropper > "$out/fifo-library.log" 2>&1 &
pid=$!
nd_wait_window || fail "no window appeared with a FIFO for the library"
nd_wait_for 20 box_shown fifo-library || fail "no error box with a FIFO for the library"
shown=$(now)
xdotool key --window "$wid" Return
wait_end "the SFX-error box was closed"
[ "$status" -eq 1 ] || fail "exit status $status after SFX-error, not 1"
echo "library FIFO: refused, the box shown $(seconds "$start" "$shown") s after the start, the program ended $(seconds "$shown" "$(now)") s after that"
rm dat/snd.sdl
mv dat/snd.sdl.real dat/snd.sdl

# 3. The high-score file is a FIFO nobody writes to.
mkfifo highscr.qwe
./nightdropper > "$out/fifo-table.log" 2>&1 &
pid=$!
nd_wait_window || fail "no window appeared with a FIFO for the high-score file"
nd_wait_for 20 box_shown fifo-table || fail "no error box with a FIFO for the high-score file"
xdotool key --window "$wid" Return   # closes the error box
nd_wait_for 20 box_gone fifo-table-closed || fail "the error box stayed after Return"
xdotool key --window "$wid" Escape   # Quit on the title menu
wait_end "Esc on the title menu"
[ "$status" -eq 0 ] || fail "exit status $status after Quit, not 0"
[ -p highscr.qwe ] || fail "the FIFO was touched although nothing was saved"
echo "PASS: no display, a gone display, a FIFO for the library, a FIFO for the table"
