// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Whole-factor rate conversion against the ideal signal.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sound/Upsample.h"

namespace sound {
namespace {

TEST(Upsample, ReproducesASineAtTheHigherRate) {
    for (int factor : {2, 3, 4, 8}) {
        const double inRate = 44100.0 / factor;
        // Long enough to be split into parts, whose seams must not show.
        const std::size_t n = 3 * 65536 + 123;
        std::vector<float> in(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / inRate;
            in[2 * i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 700.0 * t));
            in[2 * i + 1] = static_cast<float>(0.3 * std::cos(2 * std::numbers::pi * 300.0 * t));
        }
        const auto out = upsampleStereo(in, factor);
        ASSERT_EQ(out.size(), in.size() * static_cast<std::size_t>(factor)) << factor;
        double worst = 0;
        // Away from the ends, where the filter runs out of input.
        for (std::size_t j = 200; j + 200 < n * static_cast<std::size_t>(factor); ++j) {
            const double t = static_cast<double>(j) / 44100.0;
            worst = std::max(worst, std::fabs(out[2 * j] - 0.5 * std::sin(2 * std::numbers::pi * 700.0 * t)));
            worst = std::max(worst, std::fabs(out[2 * j + 1] - 0.3 * std::cos(2 * std::numbers::pi * 300.0 * t)));
        }
        EXPECT_LT(worst, 2e-3) << factor;
    }
}

TEST(Upsample, KeepsEveryInputSampleAtItsPlace) {
    // An impulse in the left channel peaks at factor times its index, and
    // leaves the right channel silent.
    std::vector<float> in(2 * 64, 0.0f);
    in[2 * 30] = 1.0f;
    const auto out = upsampleStereo(in, 4);
    std::size_t peak = 0;
    for (std::size_t j = 0; j < out.size() / 2; ++j) {
        EXPECT_EQ(out[2 * j + 1], 0.0f);
        if (out[2 * j] > out[2 * peak]) {
            peak = j;
        }
    }
    EXPECT_EQ(peak, 120u);
}

TEST(Upsample, FactorOneCopies) {
    const std::vector<float> in{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(upsampleStereo(in, 1), in);
}

}  // namespace
}  // namespace sound
