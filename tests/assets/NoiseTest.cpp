// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The painters' noise: the inlined floor agrees with std::floor, and noise
// sampled through kept lattice cells is the same, bit for bit, as without.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "assets/paint/Noise.h"

namespace {

TEST(FloorToInt, AgreesWithTheLibraryFloor) {
    // Whole numbers, just either side of them, negative values, -0 and
    // values far from the origin.
    for (const float x : {0.0f, -0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.999999f, -2.999999f, 7.0f, -7.0f,
                          std::nextafter(3.0f, 0.0f), std::nextafter(-3.0f, 0.0f), std::nextafter(-3.0f, -10.0f),
                          1e-30f, -1e-30f, 123456.7f, -123456.7f, 8388607.5f, -8388607.5f, 16777216.0f, -2e9f})
        EXPECT_EQ(paint::floorToInt(x), static_cast<std::int32_t>(std::floor(x))) << x;
}

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

TEST(NoiseKeptCells, SamplesTheSameAsWithout) {
    const paint::Noise noise(77);
    // Rows that cross many cells and few, run backwards, move to another
    // row of cells and come back, on both sides of 0.
    struct Walk {
        float x0, y0, dx, dy;
        int steps;
    };
    for (const Walk w : {Walk{-30.0f, -4.2f, 0.083f, 0.0f, 900}, Walk{12.0f, 3.0f, -0.41f, 0.0f, 200},
                         Walk{-2.0f, -2.0f, 0.37f, 0.11f, 300}, Walk{5.0f, 0.999f, 0.0f, 0.0005f, 100},
                         Walk{0.0f, -0.0f, -0.001f, 0.0f, 50}, Walk{4000.25f, -733.5f, 1.7f, -0.9f, 80}}) {
        paint::Noise::Corners one;
        std::array<paint::Noise::Corners, 4> four;
        std::array<paint::Noise::Corners, 3> three;
        for (int i = 0; i < w.steps; ++i) {
            const float x = w.x0 + w.dx * static_cast<float>(i), y = w.y0 + w.dy * static_cast<float>(i);
            ASSERT_EQ(bits(noise.value(x, y, one)), bits(noise.value(x, y))) << x << ", " << y;
            ASSERT_EQ(bits(noise.fbm(x, y, four)), bits(noise.fbm(x, y, 4))) << x << ", " << y;
            ASSERT_EQ(bits(noise.ridged(x, y, three)), bits(noise.ridged(x, y, 3))) << x << ", " << y;
        }
    }
}

}  // namespace
