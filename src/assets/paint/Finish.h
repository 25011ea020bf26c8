// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// From the painting surface to the 24-bit pixels the scene stores.

#include <span>

#include "assets/paint/Image.h"
#include "ui/Bitmap.h"

namespace paint {

// Each of these takes the picture and leaves it empty: its rows are let go as
// they are converted, so that a large picture and its bitmap are never held
// whole at once.

// Rounds every pixel to 8 bits per channel, with a faint fixed dither so that
// dark gradients do not band.
ui::Bitmap finish(Image&& img);

// Like finish, for a picture drawn transparent: where solid is below one half
// the pixel gets the key colour; everywhere else a pixel that would round to
// the key is moved one step off it, so it stays visible.
ui::Bitmap finishKeyed(Image&& img, const Mask& solid, ui::Rgb key);

// The same, with the key wherever open is set and the picture wherever it is
// not. The flags are taken: they are let go, kept at one bit a pixel, before
// the bitmap is made.
ui::Bitmap finishKeyedOpen(Image&& img, Flags&& open, ui::Rgb key);

// For a picture on black drawn transparent with black as its key: pixels
// darker than cutoff (0 … 1, largest channel) become black and are left out,
// so a fading glow ends cleanly instead of in a film of near-black.
ui::Bitmap finishOnBlack(Image&& img, float cutoff);

// The same conversions for a band of a picture (see Grid::band): the rows
// it holds go into out, band.rows() x band.width() pixels, each pixel as
// the whole picture's conversion would make it. The flags hold the same
// rows as the band.
void finishRows(const Image& band, std::span<ui::Rgb> out);
void finishKeyedOpenRows(const Image& band, const Flags& open, ui::Rgb key, std::span<ui::Rgb> out);
void finishOnBlackRows(const Image& band, float cutoff, std::span<ui::Rgb> out);

}  // namespace paint
