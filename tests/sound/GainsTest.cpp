// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Pan and volume units to channel gains.

#include <gtest/gtest.h>

#include <cmath>

#include "sound/Gains.h"

namespace sound {
namespace {

TEST(GainFromUnits, FollowsHundredthsOfADecibelDownToSilence) {
    struct Case {
        std::int32_t units;
        float gain;
    };
    for (const Case& c : {Case{0, 1.0f}, Case{-600, 0.501187f}, Case{-2000, 0.1f}, Case{-6000, 0.001f},
                          Case{-9999, 1.0011e-5f}, Case{-10000, 0.0f}, Case{INT32_MIN, 0.0f}}) {
        EXPECT_NEAR(gainFromUnits(c.units), c.gain, c.gain * 1e-4f + 1e-9f) << c.units;
    }
}

TEST(GainsFor, PanAttenuatesOnlyTheSideItMovesAwayFrom) {
    struct Case {
        std::int32_t pan;
        std::int32_t volume;
        std::int32_t leftUnits;
        std::int32_t rightUnits;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {0, -1200, -1200, -1200},
        {2000, 0, -2000, 0},          // to the right: left side quieter
        {-2000, 0, 0, -2000},         // to the left: right side quieter
        {10000, 0, -10000, 0},        // full right: left silent
        {-10000, 0, 0, -10000},       // full left: right silent
        {3000, -500, -3500, -500},
        {-3000, -500, -500, -3500},
        {6000, -6000, -12000, -6000},  // beyond silence stays silent
    };
    for (const Case& c : cases) {
        const StereoGain g = gainsFor(c.pan, c.volume);
        EXPECT_FLOAT_EQ(g.left, gainFromUnits(c.leftUnits)) << c.pan << " " << c.volume;
        EXPECT_FLOAT_EQ(g.right, gainFromUnits(c.rightUnits)) << c.pan << " " << c.volume;
    }
}

TEST(GainsFor, ExtremeStoredValuesDoNotOverflow) {
    const StereoGain g = gainsFor(INT32_MAX, INT32_MIN);
    EXPECT_EQ(g.left, 0.0f);
    EXPECT_EQ(g.right, 0.0f);
}

}  // namespace
}  // namespace sound
