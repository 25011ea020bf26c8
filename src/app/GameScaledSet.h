// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// How the game paints its pictures at the window's scale: the painters,
// the player's cache, the workers for this machine and the memory they
// may take.

#include "app/ScaledSetPainter.h"

namespace app {

// The memory the paintings under way may hold together, for a set at
// scale 1 (ScaledSetOptions::memoryBudget).
std::size_t gameSetMemoryBudget();
// The most it comes to at any scale (ScaledSetOptions::memoryBudgetMost).
std::size_t gameSetMemoryBudgetMost();

ScaledSetOptions gameScaledSetOptions();

}  // namespace app
