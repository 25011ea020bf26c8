// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The next piece, as the preview shows it on its plaque: the shape and the
// kinds of the spawn to come, drawn a spawn ahead (Spawn.h), and whether it
// will be a cloud-bonus piece.

#include <array>
#include <cstdint>
#include <optional>

#include "game/GameState.h"
#include "scene/Scene.h"

namespace game {

struct NextPiece {
    std::int32_t code = 0;  // CloudShape for a cloud-bonus piece
    std::array<std::int32_t, 5> kinds{};
    bool cloud = false;
};

// The piece the next spawn will bring; none while no draws are made ahead
// (the preview is off, or no game has started).
std::optional<NextPiece> nextPiece(const GameState& g);

// The plaque shows while the preview is on, with the next piece in its
// spawn layout, centred, each block in the picture it will spawn with.
void showNextPiece(scene::Scene& s, const GameState& g);

}  // namespace game
