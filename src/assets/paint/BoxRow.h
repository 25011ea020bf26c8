// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The pieces of the soft-focus blur (Blur.h) that a blur of a whole grid and
// a blur of its rows as they come (BlurredRows.h) share, so that both work
// out the very same values.

#include <cstddef>
#include <vector>

#include "assets/paint/Image.h"

namespace paint {

// The reach in pixels of each of the three box passes that blur a grid by
// radius scene units; 0 for no blur at all.
template <class T>
int boxReach(const Grid<T>& g, int radius) {
    if (radius <= 0 || g.width() == 0) return 0;
    radius = g.toPixels(radius);
    // Three box passes of a third of the radius each approach a Gaussian.
    return radius / 3 > 0 ? radius / 3 : 1;
}

// One box pass of reach r along n values, in place, the edges repeated.
// The row is copied into padded first with its edge values repeated r + 1
// times on either side, so the running sum walks along it without a test
// at every step, adding and taking off the very values it would with the
// edges clamped.
template <class T>
void boxRow(T* row, int n, int r, std::vector<T>& padded) {
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    const auto reach = static_cast<std::size_t>(r) + 1;
    padded.clear();
    padded.reserve(static_cast<std::size_t>(n) + 2 * reach);
    padded.insert(padded.end(), reach, row[0]);
    padded.insert(padded.end(), row, row + n);
    padded.insert(padded.end(), reach, row[n - 1]);
    const T* get = padded.data() + reach;  // get[i] for -r - 1 <= i <= n + r
    T sum{};
    for (int i = -r; i <= r; ++i) sum = sum + get[i];
    for (int i = 0; i < n; ++i) {
        row[i] = sum * inv;
        sum = sum + get[i + r + 1] - get[i - r];
    }
}

}  // namespace paint
