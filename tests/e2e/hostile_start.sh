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
game="$1"; out="$2"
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
done

# 2. The sound library is a FIFO nobody writes to.
mv dat/snd.sdl dat/snd.sdl.real
mkfifo dat/snd.sdl
start=$(now)
./nightdropper > "$out/fifo-library.log" 2>&1 &
pid=$!
nd_wait_window || fail "no window appeared with a FIFO for the library"
sleep 0.5
xwd -root -silent | convert xwd:- "$out/fifo-library.png"
xdotool key --window "$wid" Return
wait_end "the SFX-error box was closed"
[ "$status" -eq 1 ] || fail "exit status $status after SFX-error, not 1"
echo "library FIFO: refused and the program ended $(seconds "$start" "$(now)") s after its start (0.5 s of it waiting to close the box)"
rm dat/snd.sdl
mv dat/snd.sdl.real dat/snd.sdl

# 3. The high-score file is a FIFO nobody writes to.
mkfifo highscr.qwe
./nightdropper > "$out/fifo-table.log" 2>&1 &
pid=$!
nd_wait_window || fail "no window appeared with a FIFO for the high-score file"
sleep 1
xwd -root -silent | convert xwd:- "$out/fifo-table.png"
xdotool key --window "$wid" Return   # closes the error box
sleep 0.5
xdotool key --window "$wid" Escape   # Quit on the title menu
wait_end "Esc on the title menu"
[ "$status" -eq 0 ] || fail "exit status $status after Quit, not 0"
[ -p highscr.qwe ] || fail "the FIFO was touched although nothing was saved"
echo "PASS: no display, a gone display, a FIFO for the library, a FIFO for the table"
