// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "score/Decimal.h"
#include "score/DisplayLine.h"

namespace {

TEST(DisplayLine, LevelsAndScoresLineUpInColumns) {
    // From ten points up the score ends in column 11 whatever the level's width: "9 L" takes six
    // spaces before "10", and "100 L" takes one before "54321". A one-digit score follows three
    // spaces and ends in column 7.
    const struct {
        int level, points;
        const char* name;
        const char* line;
    } cases[] = {
        {3, 450, "YourName", "3 L     450 P YourName"},
        {1, 0, "Ann", "1 L   0 P Ann"},
        {9, 9, "Ann", "9 L   9 P Ann"},
        {9, 10, "Ann", "9 L      10 P Ann"},
        {10, 99, "Ann", "10 L     99 P Ann"},
        {12, 1234, "Ann", "12 L   1234 P Ann"},
        {99, 100, "Ann", "99 L    100 P Ann"},
        {99, 9999, "Ann", "99 L   9999 P Ann"},
        {100, 54321, "Bo", "100 L 54321 P Bo"},
        {100, 10000, "Bo", "100 L 10000 P Bo"},
        {7, 450, "", "7 L     450 P "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(score::displayLine(c.level, c.points, std::to_string(c.points), c.name), c.line)
            << c.level << " " << c.points;
}

TEST(DisplayLine, ShowsTheScoreLabelsCaption) {
    // The spaces follow the score's value, the digits are the caption's.
    EXPECT_EQ(score::displayLine(2, 450, "0450", "x"), "2 L     0450 P x");
}

TEST(DisplayLine, SingleLineLeavesOutControlCharacters) {
    EXPECT_EQ(score::singleLine("An\r\nn\t\x7f"), "Ann");
    // The length 3 keeps the NUL inside the string; the literal alone would end after the Z.
    EXPECT_EQ(score::singleLine(std::string("Z\0o", 3)), "Zo");
    // Where char is signed, \xeb is a negative number, so a plain test for values below a space
    // would drop it.
    EXPECT_EQ(score::singleLine("Zo\xeb ~"), "Zo\xeb ~") << "single-byte letters and spaces stay";
}

TEST(Decimal, ReadsSignedThirtyTwoBitNumbersWithoutPadding) {
    // One sign and digits within the 32-bit bounds are accepted. Anything else gives no value at
    // all, not a clipped or partial one: "2147483648" is one past the top, and "12a" is not read
    // as 12.
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"450", 450},
        {"-7", -7},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
    };
    // An empty optional differs from one holding 0, so refused text cannot pass for a zero.
    for (const auto& c : cases) EXPECT_EQ(score::parseDecimal(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
