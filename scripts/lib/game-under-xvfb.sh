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
