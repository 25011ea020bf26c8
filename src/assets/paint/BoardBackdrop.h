// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The board's stone tablet, shared by imggameback, Imageback2 and the
// high-score panel, so that all three are the very same stone.

#include "assets/paint/Image.h"

namespace paint {

inline constexpr int kBoardWidth = 440;
inline constexpr int kBoardHeight = 560;

// The tablet, painted at scale s.
Image boardTablet(double s = 1.0);
// The tablet over the rows img holds (a band of it), as the whole tablet
// has them; img is of the tablet's size, at any scale.
void paintBoardTablet(Image& img);

}  // namespace paint
