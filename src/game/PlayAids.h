// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The play aids the player may choose, and what a game counts for the line
// shown at its end. With preview, ghost and the starting level at their
// defaults a game runs exactly as it always has; the game-over beat only
// holds the final board in view for a moment before the high-score table.

#include <array>
#include <cstdint>
#include <optional>

#include "scene/Timings.h"

namespace game {

inline constexpr int LowestStartLevel = 1;
inline constexpr int HighestStartLevel = 20;

struct PlayAids {
    bool preview = false;       // the next piece on its plaque, drawn one spawn ahead
    bool ghost = false;         // where the piece would lock, or what each cloud drop would eat
    int startLevel = LowestStartLevel;
    bool gameOverBeat = true;   // the final board and its statistics for a moment
};

// The fall interval a game started at `level` has: the interval it would
// have reached by clearing rows up to that level.
constexpr int startFallInterval(int level) {
    const int ms = scene::timing::StartFallMs - scene::timing::FallStepMs * (level - 1);
    return ms > scene::timing::FastestFallMs ? ms : scene::timing::FastestFallMs;
}

// The draws of one spawn made a spawn early, while the preview is on: the
// cloud-bonus draw, then the lottery of the five blocks.
struct SpawnDraws {
    int cloudDraw = 0;  // Random(10); below 2 makes a cloud-bonus piece
    std::array<std::int32_t, 5> kinds{};
};

// Counted through a game, for the statistics line at game over.
struct GameStats {
    int rowsCleared = 0;
    int pieces = 0;       // pieces that came into play, cloud-bonus pieces too
    int blocksEaten = 0;  // cells a cloud drop emptied
    long long playedMs = 0;  // time the game ran, pauses left out
};

}  // namespace game
