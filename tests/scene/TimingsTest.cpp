// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The game tells a fast drop and an idle game timer by the timer's interval
// alone, so neither may ever be an interval the fall reaches.

#include <gtest/gtest.h>

#include <set>

#include "scene/Timings.h"

namespace {

using namespace scene::timing;

// Every interval the game timer takes while a piece falls: the fall from its
// start down to its floor, each capped while a cloud-bonus piece falls.
std::set<int> fallIntervals() {
    std::set<int> all;
    for (int fall = StartFallMs;; fall -= FallStepMs) {
        all.insert(fall);
        all.insert(fall < CloudBonusMs ? fall : CloudBonusMs);
        if (fall <= FastestFallMs) break;
    }
    return all;
}

TEST(Timings, TheFastDropAndTheIdleTimerAreNoFallInterval) {
    const std::set<int> falls = fallIntervals();
    EXPECT_EQ(falls.count(FastDropMs), 0u);
    EXPECT_EQ(falls.count(IdleMs), 0u);
    EXPECT_NE(FastDropMs, IdleMs);
}

TEST(Timings, TheFallReachesItsFloorFromItsStart) {
    const std::set<int> falls = fallIntervals();
    EXPECT_EQ(*falls.begin(), FastestFallMs) << "each step lands on the floor, not below it";
    EXPECT_EQ(*falls.rbegin(), StartFallMs);
}

}  // namespace
