// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Whole-factor rate conversion, as the mixer plays it, against the ideal
// signal.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "sound/Upsample.h"

namespace sound {
namespace {

TEST(Upsample, ReproducesASineAtTheHigherRate) {
    for (int factor : {2, 3, 4, 8}) {
        const double inRate = 44100.0 / factor;
        const std::size_t n = 20000 + 123;
        std::vector<std::int16_t> in(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / inRate;
            in[2 * i] = static_cast<std::int16_t>(std::lround(16384 * std::sin(2 * std::numbers::pi * 700.0 * t)));
            in[2 * i + 1] = static_cast<std::int16_t>(std::lround(9830 * std::cos(2 * std::numbers::pi * 300.0 * t)));
        }
        const auto out = upsample(in, 2, factor);
        ASSERT_EQ(out.size(), in.size() * static_cast<std::size_t>(factor)) << factor;
        double worst = 0;
        // Away from the ends, where the filter runs out of input.
        for (std::size_t j = 200; j + 200 < n * static_cast<std::size_t>(factor); ++j) {
            const double t = static_cast<double>(j) / 44100.0;
            worst = std::max(worst, std::fabs(out[2 * j] - 0.5 * std::sin(2 * std::numbers::pi * 700.0 * t)));
            worst = std::max(worst, std::fabs(out[2 * j + 1] - 9830.0 / 32768 * std::cos(2 * std::numbers::pi * 300.0 * t)));
        }
        EXPECT_LT(worst, 2e-3) << factor;
    }
}

TEST(Upsample, KeepsEveryInputSampleAtItsPlace) {
    // An impulse in the left channel peaks at factor times its index, and
    // leaves the right channel silent.
    std::vector<std::int16_t> in(2 * 64, 0);
    in[2 * 30] = 32767;
    const auto out = upsample(in, 2, 4);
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
    const std::vector<std::int16_t> in{4096, 8192, -16384, 32767};
    EXPECT_EQ(upsample(in, 2, 1), (std::vector<float>{0.125f, 0.25f, -0.5f, 32767.0f / 32768}));
    EXPECT_EQ(upsample(in, 1, 1).size(), 8u) << "mono plays on both sides";
}

TEST(Upsample, AnyStretchOfFramesMatchesTheWholeSound) {
    // The mixer asks for a period at a time, from any position: the frames
    // it adds are those of the whole sound, whatever the stretch's bounds.
    std::vector<std::int16_t> in(2 * 300);
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<std::int16_t>((i * 2654435761u) % 20000) - 10000;
    for (int channels : {1, 2}) {
        for (int factor : {2, 3, 4}) {
            const auto whole = upsample(std::span(in).first(300 * static_cast<std::size_t>(channels)), channels, factor);
            const auto taps = upsampleTaps(factor);
            const std::size_t frames = whole.size() / 2;
            for (const auto& [first, n] : {std::pair<std::size_t, std::size_t>{0, 1}, {1, 129}, {130, 64}, {0, frames},
                                          {frames - 3, 3}, {frames - 1, 1}}) {
                std::vector<float> out(2 * n, 0.0f);
                addUpsampled(std::span(in).first(300 * static_cast<std::size_t>(channels)), channels, factor,
                             taps.data(), first, n, 1.0f / 32768, 1.0f / 32768, out.data());
                for (std::size_t k = 0; k < 2 * n; ++k) {
                    ASSERT_EQ(out[k], whole[2 * first + k]) << channels << " channels, factor " << factor
                                                            << ", from " << first << ", sample " << k;
                }
            }
        }
    }
}

}  // namespace
}  // namespace sound
