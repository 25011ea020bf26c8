# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that run the real program under Xvfb.
#
# Every run has an X server of its own: Xvfb picks a free display number
# itself and writes it to a pipe once it accepts connections (-displayfd),
# so two runs never guess the same number and nothing waits on a lock. The
# run also has folders of its own (home, XDG config, data, cache and runtime
# folders, TMPDIR, the disk audio driver's default file), so that two runs
# side by side share nothing but the build.

# nd_xvfb_session SIZE COMMAND...: runs COMMAND under a fresh Xvfb with a
# screen of SIZE (as 1920x1080) and the run's own folders, then ends the
# server and removes the folders, whatever way COMMAND ended (a signal to
# this shell included), and exits with COMMAND's status. It takes over the
# shell's traps, so it is the last thing a shell does (see nd_xvfb_run).
# Every X client of the run (the program, a window manager) goes down with
# the server.
nd_xvfb_session() {
  nd_size="$1"; shift
  nd_home="$(mktemp -d "${TMPDIR:-/tmp}/nd-xvfb.XXXXXX")"
  nd_xvfb=""; nd_child=""
  finish() {
    set +e
    [ -n "$nd_child" ] && kill "$nd_child" 2>/dev/null
    [ -n "$nd_xvfb" ] && { kill "$nd_xvfb" 2>/dev/null; wait "$nd_xvfb" 2>/dev/null; }
    rm -rf "$nd_home"
  }
  trap finish EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
  mkdir -p "$nd_home/home" "$nd_home/config" "$nd_home/data" "$nd_home/cache" "$nd_home/tmp" "$nd_home/runtime"
  chmod 700 "$nd_home/runtime"
  nd_settings_file "$nd_home/config"
  # Only clients holding this run's cookie may connect, as with xvfb-run.
  # The server takes every cookie of its file whatever display it names;
  # the clients' entry for the display picked is added once it is known.
  export XAUTHORITY="$nd_home/Xauthority"
  cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  : > "$XAUTHORITY"
  xauth -q add :0 MIT-MAGIC-COOKIE-1 "$cookie"
  mkfifo "$nd_home/displayfd"
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 "${nd_size}x24" \
    3> "$nd_home/displayfd" > "$nd_home/xvfb.log" 2>&1 &
  nd_xvfb=$!
  # The number comes when the server is ready; end of file if it failed.
  nd_number=""
  read -r -t 30 nd_number < "$nd_home/displayfd" || true
  if ! [[ "$nd_number" =~ ^[0-9]+$ ]]; then
    echo "Xvfb did not start:" >&2
    cat "$nd_home/xvfb.log" >&2
    exit 1
  fi
  xauth -q add ":$nd_number" MIT-MAGIC-COOKIE-1 "$cookie"
  export DISPLAY=":$nd_number" ND_XVFB_PID="$nd_xvfb" ND_UNDER_XVFB=1
  export HOME="$nd_home/home" XDG_CONFIG_HOME="$nd_home/config" XDG_DATA_HOME="$nd_home/data" \
    XDG_CACHE_HOME="$nd_home/cache" XDG_RUNTIME_DIR="$nd_home/runtime" TMPDIR="$nd_home/tmp" \
    SDL_DISKAUDIOFILE="$nd_home/sdlaudio.raw"
  unset WAYLAND_DISPLAY
  # In the background, so that a signal to this run ends it at once.
  "$@" &
  nd_child=$!
  nd_status=0
  wait "$nd_child" || nd_status=$?
  nd_child=""
  exit "$nd_status"
}

# nd_settings_file CONFIG: an empty settings file in the config folder
# CONFIG (an XDG_CONFIG_HOME), as a game started before leaves: the first
# start's word on the flashes and scares stays off the title menu the runs
# look at. Kept settings are read from it as before.
nd_settings_file() {
  mkdir -p "$1/nightdropper"
  [ -e "$1/nightdropper/settings.ini" ] || : > "$1/nightdropper/settings.ini"
}

# nd_xvfb_run SIZE COMMAND...: the same in a subshell; returns the status.
nd_xvfb_run() ( nd_xvfb_session "$@" )

# nd_under_xvfb SIZE SCRIPT ARGS...: unless the script already runs under
# the Xvfb server it started, runs it again under a fresh one with a screen
# of SIZE (as 1920x1080) and ends with its status. Called first thing, as
# nd_under_xvfb SIZE "$0" "$@".
nd_under_xvfb() {
  [ -n "${ND_UNDER_XVFB:-}" ] && return 0
  nd_xvfb_session "$1" bash "${@:2}"
}

# nd_wait_for SECONDS COMMAND...: runs COMMAND every 0.1 s until it
# succeeds; returns 1 when it has not within SECONDS (fractions allowed).
# The end-to-end runs wait with it for what a step needs (a picture on the
# screen, a file, a state of the window) instead of sleeping a fixed time;
# the deadlines are generous, as they cost nothing unless a step fails.
nd_wait_for() {
  local until
  until=$(awk -v n="$(date +%s.%N)" -v s="$1" 'BEGIN { printf "%.3f", n + s }'); shift
  while :; do
    "$@" && return 0
    awk -v n="$(date +%s.%N)" -v u="$until" 'BEGIN { exit !(n > u) }' && return 1
    sleep 0.1
  done
}

# nd_start_wm LOG: starts the openbox window manager on the display and
# waits up to 10 s until it manages windows (it runs its start-up command
# then; a window mapped before that may never be). Sets wm (its pid).
nd_start_wm() {
  local ready; ready="$(mktemp -u "${TMPDIR:-/tmp}/wm-ready.XXXXXX")"
  openbox --startup "touch $ready" > "$1" 2>&1 &
  wm=$!
  for _ in $(seq 100); do [ -e "$ready" ] && { rm -f "$ready"; return 0; }; sleep 0.1; done
  return 1
}

# nd_wait_window: waits up to 20 s for the program's window and gives it the
# focus. Sets wid; fails when no window appeared.
nd_wait_window() {
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name Nightdropper | head -1)
  [ -n "$wid" ] || return 1
  xdotool windowfocus --sync "$wid" || true
}

# nd_actual_picture CONFIG [PICTURE]: the settings in the folder CONFIG (the
# run's XDG_CONFIG_HOME) show the scene at its own size (picture=actual),
# for the checks that read pixels at the scene's stored places on the
# screen, or by the rule PICTURE (margins, fill).
nd_actual_picture() {
  mkdir -p "$1/nightdropper"
  echo "picture=${2:-actual}" >> "$1/nightdropper/settings.ini"
}

# nd_start_game GAME [PICTURE]: copies the program and its sound library into
# a fresh folder, starts it there with SDL's dummy audio driver (the scene
# at its own size, or scaled by the rule PICTURE), waits for its window and
# gives it the focus. Sets run (the folder), pid and wid.
nd_start_game() {
  run="$(mktemp -d)"
  cp "$1" "$run/nightdropper"
  cp -r "$(dirname "$1")/dat" "$run/"
  # The player's own settings stay out of it: the game starts fullscreen.
  nd_settings_file "$run/config"
  nd_actual_picture "$run/config" "${2:-actual}"
  (cd "$run" && XDG_CONFIG_HOME="$run/config" SDL_AUDIODRIVER=dummy exec ./nightdropper) &
  pid=$!
  nd_wait_window || { echo "no window appeared" >&2; return 1; }
  # A fixed 2 s for the program to settle on its title menu (first frames
  # drawn, the music started) before it is shot or measured: the figure
  # scripts that call this have no screen checks to wait with.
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
