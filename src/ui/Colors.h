// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The named colours of the scene.

#include "ui/Bitmap.h"

namespace ui::color {

constexpr Rgb Black = rgb(0, 0, 0);
constexpr Rgb White = rgb(255, 255, 255);
constexpr Rgb Red = rgb(255, 0, 0);
constexpr Rgb Grey = rgb(128, 128, 128);
constexpr Rgb Green = rgb(0, 128, 0);
constexpr Rgb Navy = rgb(0, 0, 128);
constexpr Rgb ButtonFace = rgb(212, 208, 200);
constexpr Rgb WindowText = Black;

}  // namespace ui::color
