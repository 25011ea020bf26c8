// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Blur.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "assets/paint/BoxRow.h"
#include "assets/paint/Rows.h"

namespace paint {

namespace {

// One box blur along each row (BoxRow.h), the rows blurred side by side
// (Rows.h).
template <class T>
void rowPass(Grid<T>& g, int r) {
    const int n = g.width();
    eachRow(0, g.height(), [&](int l) {
        std::vector<T> padded;
        boxRow(&g.at(0, l), n, r, padded);
    }, rowsWorthAThread(n));
}

// The same down each column. Neighbouring columns are blurred together, a
// band of them at a time walking down the rows, so that the pass reads the
// grid row by row rather than a whole column per cache line; each column's
// sums are the very sums of a column blurred alone.
template <class T>
void columnPass(Grid<T>& g, int r) {
    constexpr int kBand = 64;
    const int w = g.width(), n = g.height();
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    eachRow(0, (w + kBand - 1) / kBand, [&](int band) {
        const int x0 = band * kBand, count = std::min(kBand, w - x0);
        // Every value of out is written before it is read: it needs no clearing.
        const auto out = std::make_unique_for_overwrite<T[]>(static_cast<std::size_t>(count) * static_cast<std::size_t>(n));
        T sum[kBand]{};
        auto row = [&](int i) { return i < 0 ? 0 : (i >= n ? n - 1 : i); };
        for (int i = -r; i <= r; ++i)
            for (int c = 0; c < count; ++c) sum[c] = sum[c] + g.at(x0 + c, row(i));
        for (int i = 0; i < n; ++i) {
            const T* ahead = &g.at(x0, row(i + r + 1));
            const T* behind = &g.at(x0, row(i - r));
            T* to = &out[static_cast<std::size_t>(i) * static_cast<std::size_t>(count)];
            for (int c = 0; c < count; ++c) {
                to[c] = sum[c] * inv;
                sum[c] = sum[c] + ahead[c] - behind[c];
            }
        }
        for (int i = 0; i < n; ++i)
            std::copy_n(&out[static_cast<std::size_t>(i) * static_cast<std::size_t>(count)], count, &g.at(x0, i));
    }, rowsWorthAThread(kBand * n));
}

template <class T>
void blurGrid(Grid<T>& g, int radius) {
    const int r = boxReach(g, radius);
    if (r == 0) return;
    for (int pass = 0; pass < 3; ++pass) {
        rowPass(g, r);
        columnPass(g, r);
    }
}

}  // namespace

void blur(Mask& m, int radius) { blurGrid(m, radius); }
void blur(Image& img, int radius) { blurGrid(img, radius); }

void bloom(Image& img, int radius, float strength) {
    eachChannelBlurred(img, radius, [&](float Color::*channel, const Mask& glow) {
        auto& dst = img.values();
        const auto& src = glow.values();
        for (std::size_t i = 0; i < dst.size(); ++i) dst[i].*channel = dst[i].*channel + src[i] * strength;
    });
}

}  // namespace paint
