// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Painting a large picture a band of rows at a time: only the band's
// floating-point rows and its finished pixels are held at once, instead of
// the whole picture at 12 bytes a pixel and its bitmap beside it.

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "assets/paint/RowSink.h"
#include "ui/Bitmap.h"

namespace paint {

// About this many pixels a band: some 1.5 MB of floating-point colour.
inline constexpr int kPaintBandPixels = 1 << 17;

// Rows of a band of a picture `width` pixels wide.
inline int bandRows(int width) { return std::max(1, kPaintBandPixels / std::max(width, 1)); }

// Paints a picture of width x height pixels into `to`, a band at a time,
// top to bottom (as many rows a band as the sink asks for, else
// bandRows(width); never more than mostRows if that is given): band(top,
// rows, out) paints the picture's rows top … top + rows - 1 and finishes
// them into out (rows x width pixels). A painter that holds much else
// beside its band (a glow's rows) may ask for thinner bands.
template <class Band>
void paintInBands(int width, int height, RowSink& to, Band&& band, int mostRows = 0) {
    int rowsPerBand = to.bandRows(width);
    if (rowsPerBand <= 0) rowsPerBand = bandRows(width);
    if (mostRows > 0) rowsPerBand = std::min(rowsPerBand, mostRows);
    to.begin(width, height);
    std::vector<ui::Rgb> out;
    for (int top = 0; top < height; top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, height - top);
        out.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(width), 0);
        band(top, rows, std::span<ui::Rgb>(out));
        to.rows(out);
    }
}

}  // namespace paint
