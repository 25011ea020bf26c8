# Sourced by the scripts that run the real program under Xvfb.
#
# nd_start_game GAME: copies the program and its sound library into a fresh
# folder, starts it there with SDL's dummy audio driver, waits for its window
# and gives it the focus. Sets run (the folder), pid and wid.
nd_start_game() {
  run="$(mktemp -d)"
  cp "$1" "$run/nightdropper"
  cp -r "$(dirname "$1")/dat" "$run/"
  (cd "$run" && SDL_AUDIODRIVER=dummy exec ./nightdropper) &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name Nightdropper | head -1)
  xdotool windowfocus --sync "$wid" || true
  sleep 2
}

# nd_stop_game: ends the program and removes its folder.
nd_stop_game() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$run"
}
