# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that run the real program under Xvfb.
#
# nd_under_xvfb SIZE SCRIPT ARGS...: unless the script already runs under
# the Xvfb server it started, runs it again under a fresh one with a screen
# of SIZE (as 1920x1080). Called first thing, as nd_under_xvfb SIZE "$0" "$@".
nd_under_xvfb() {
  [ -n "${ND_UNDER_XVFB:-}" ] && return 0
  local size="$1"; shift
  ND_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 ${size}x24" bash "$@"
}

# nd_wait_window: waits up to 20 s for the program's window and gives it the
# focus. Sets wid; fails when no window appeared.
nd_wait_window() {
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name Nightdropper | head -1)
  [ -n "$wid" ] || return 1
  xdotool windowfocus --sync "$wid" || true
}

# nd_start_game GAME: copies the program and its sound library into a fresh
# folder, starts it there with SDL's dummy audio driver, waits for its window
# and gives it the focus. Sets run (the folder), pid and wid.
nd_start_game() {
  run="$(mktemp -d)"
  cp "$1" "$run/nightdropper"
  cp -r "$(dirname "$1")/dat" "$run/"
  # The player's own settings stay out of it: the game starts fullscreen.
  (cd "$run" && XDG_CONFIG_HOME="$run/config" SDL_AUDIODRIVER=dummy exec ./nightdropper) &
  pid=$!
  nd_wait_window || { echo "no window appeared" >&2; return 1; }
  sleep 2
}

# nd_stop_game: ends the program and removes its folder.
nd_stop_game() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$run"
}

# nd_expect_exit WHAT: the program started as pid must end within 5 s of
# WHAT (as "Esc") with status 0; otherwise it is ended and the script's fail
# called. Clears pid once the program has ended.
nd_expect_exit() {
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the program did not end after $1"; }
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "exit status $status after $1"
}

# nd_play_keys PAUSE: 10 s of play in the window wid, one of the arrow keys
# the game moves and turns pieces with, then PAUSE seconds, and again.
nd_play_keys() {
  local end=$((SECONDS + 10)) keys=(Left Right Up Left Up Right) i=0
  while [ $SECONDS -lt $end ]; do
    xdotool key --window "$wid" "${keys[$((i % ${#keys[@]}))]}"
    i=$((i + 1))
    sleep "$1"
  done
}
