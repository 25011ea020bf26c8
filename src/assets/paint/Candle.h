// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Candles: the only warm light in the graveyard.

#include "assets/paint/Image.h"
#include "assets/paint/Vec.h"

namespace paint {

// A candle standing on base, height pixels tall, with its flame and the glow
// it throws around it. If solid is given, the candle's wax and flame are added to it.
void paintCandle(Image& img, Mask* solid, Vec2 base, float height, float glowRadius);

}  // namespace paint
