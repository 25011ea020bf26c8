// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The line shown under "Game over": rows cleared, pieces, blocks eaten and
// the time played, as "12 rows · 87 pieces · 9 eaten · 4:31". The text is
// the game's single-byte Latin-1, so the middle dot is the byte 0xB7.

#include <string>

#include "game/PlayAids.h"

namespace game {

std::string statisticsLine(const GameStats& stats);

}  // namespace game
