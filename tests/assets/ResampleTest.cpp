// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// A layer painted at its own size and spread over a larger grid lands where
// it was painted: no shift of half a pixel, no seam, edges held.

#include <gtest/gtest.h>

#include <algorithm>

#include "assets/paint/Resample.h"

namespace {

using paint::Color;
using paint::Image;

TEST(SpreadOver, ARampPaintedAtItsOwnSizeIsTheSameRampOnTheLargerGrid) {
    // A ramp in x and y, its value at each pixel middle the scene point there.
    Image own(40, 30);
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            own.at(x, y) = Color{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 1.0f};
    for (const double s : {1.5, 2.0, 2.4, 3.0}) {
        const Image big = Image::scaled(40, 30, s);
        const Image out = paint::spreadOver(own, big);
        ASSERT_EQ(out.width(), big.width());
        ASSERT_EQ(out.height(), big.height());
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                // Between the outer pixel middles the ramp goes on; beyond them it holds.
                const paint::Vec2 p = out.scenePoint(x, y);
                const float wantX = std::clamp(p.x, 0.5f, 39.5f), wantY = std::clamp(p.y, 0.5f, 29.5f);
                ASSERT_NEAR(out.at(x, y).r, wantX, 1e-4) << "s " << s << " at " << x << ", " << y;
                ASSERT_NEAR(out.at(x, y).g, wantY, 1e-4) << "s " << s << " at " << x << ", " << y;
                ASSERT_NEAR(out.at(x, y).b, 1.0f, 1e-6);
            }
    }
}

}  // namespace
