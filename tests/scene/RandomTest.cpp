// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <array>

#include "scene/Random.h"

namespace {

TEST(RuntimeRandom, EveryValueOfTheRangeComesUpEvenly) {
    scene::RuntimeRandom r;
    r.seed(12345);
    for (int n : {1, 2, 5, 6, 10, 11, 20, 30}) {
        std::array<int, 30> counts{};
        // The number of draws grows with n, so each value is expected 3000 times whatever the
        // range (n = 30 makes 90000 draws) and one tolerance of 300 fits all ranges.
        const int draws = 3000 * n;
        for (int i = 0; i < draws; ++i) {
            const int v = r(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++counts[static_cast<std::size_t>(v)];
        }
        for (int v = 0; v < n; ++v) EXPECT_NEAR(counts[static_cast<std::size_t>(v)], 3000, 300) << n << ": " << v;
    }
}

TEST(RuntimeRandom, SameSeedSameDrawsAndAnEmptyRangeDrawsNothing) {
    scene::RuntimeRandom a, b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a(1000), b(1000));
    const long long before = a.draws();
    EXPECT_EQ(a(0), 0);
    EXPECT_EQ(a(-5), 0);
    EXPECT_EQ(a.draws(), before);
}

TEST(ScriptedRandom, RefusesDrawsOutsideTheRangeOrPastItsEnd) {
    scene::ScriptedRandom r{3, 9};
    EXPECT_EQ(r(5), 3);
    EXPECT_THROW(r(5), std::logic_error);
    EXPECT_THROW(r(5), std::logic_error);
    r.setFallback(2);
    // A range of 10 would accept the 9 refused above, so getting 2 shows that the refused draw has
    // left the script and the fallback answers.
    EXPECT_EQ(r(10), 2);
    // The fallback 2 lies outside 0..1 and comes back as the highest value allowed, 1.
    EXPECT_EQ(r(2), 1) << "the fallback is kept inside the range";
}

}  // namespace
