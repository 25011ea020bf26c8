// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The number a label shows: the score in Point, the level in LevelText.

#include <cstdint>

#include "ui/Label.h"

namespace score {

// A caption that is no number is a failure (ui::Error) of the handler that reads it.
// 32-bit, as the high-score table stores score and level, read by the same
// rule as the table file (Decimal.h): a score past the 32-bit range fails
// here at game over. The game's own reader (game/Score.h) is 64-bit, as its
// sums are.
std::int32_t captionNumber(const ui::Label& label);

}  // namespace score
