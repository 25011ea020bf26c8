// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Candles: the only warm light in the graveyard.

#include "assets/paint/Image.h"
#include "assets/paint/Vec.h"

namespace paint {

// A candle standing on base, height pixels tall, with its flame and the glow
// it throws around it. If open is given, the flags of the pixels its wax
// and flame cover at least half of are cleared in it.
void paintCandle(Image& img, Flags* open, Vec2 base, float height, float glowRadius);

}  // namespace paint
