#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Sets up what is missing, builds the game and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" --play
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DND_TESTS=OFF -DND_BENCH=OFF > /dev/null
# The whole game, the icons for its installation included, so that
# `cmake --install build` works after this.
cmake --build "$root/build" -j"$(nproc)"
cd "$root/build/game"
exec ./nightdropper
