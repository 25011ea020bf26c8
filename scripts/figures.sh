#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The figure sheet: builds and runs every benchmark of the project and
# prints each figure beside its target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ND_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DND_BENCH=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target nightdropper window_bench first_frame bare_window memory_split game_bench \
  nd_sound_bench nd_sound_levels > /dev/null

echo "== window: start-up, repaint, idle (in process)"
source "$root/scripts/lib/game-under-xvfb.sh"
nd_xvfb_run 1920x1080 "$build/bench/app/window_bench"
echo
echo "== the program as a process"
bash "$root/bench/app/process_figures.sh" "$build/game/nightdropper" "$build/bench/app/first_frame" \
  "$build/bench/app/bare_window"
echo
echo "== the window at the screen's scale: CPU of the program and the X server"
bash "$root/bench/app/scale_figures.sh" "$build/game/nightdropper"
echo
echo "== the scene scaled to the screen: first frame and peak memory, at its own size and by the default rule"
bash "$root/bench/app/picture_figures.sh" "$build/game/nightdropper" "$build/bench/app/first_frame"
echo
echo "== memory: what the pictures, the sound buffers and a frame hold"
"$build/bench/app/memory_split"
echo
echo "== game: tick and whole game"
"$build/bench/game/game_bench" 500
echo
echo "== sound: mixer cost (master stage included) and cue latency (with the limiter's look-ahead)"
SDL_AUDIODRIVER=dummy "$build/bench/sound/nd_sound_bench"
echo
echo "== sound: loudness and true peak of every cue; its loss on a small speaker and summed to mono; every group started together, and cues started in turn at their worst offset"
"$build/bench/sound/nd_sound_levels"
