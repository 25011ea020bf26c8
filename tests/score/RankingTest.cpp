// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "score/Ranking.h"

namespace {

using score::HighScorePlace;
using score::HighScoreTable;

// Checks how results are ordered in a table of nine places and what entering a new one does to it.
// One function compares two results, one measures a result against the ninth place, and one enters
// a result, moving the places and the text lines together. Index i of the lines belongs to index i
// of the places, so both must shift in step. The fixture supplies nine strictly falling places for
// the tests of ordinary entries.
TEST(Ranking, LevelFirstThenPoints) {
    const struct {
        HighScorePlace a, b;
        bool above;
    } cases[] = {
        {{4, 120}, {3, 9000}, true},
        {{3, 9000}, {4, 120}, false},
        {{3, 10}, {3, 9}, true},
        {{3, 9}, {3, 10}, false},
        {{3, 9}, {3, 9}, false},
        {{1, 0}, {0, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(score::ranksAbove(c.a, c.b), c.above)
            << c.a.Level << "/" << c.a.Points << " vs " << c.b.Level << "/" << c.b.Points;
}

HighScoreTable tableOf(std::array<HighScorePlace, 9> places) {
    HighScoreTable t;
    t.places = places;
    return t;
}

TEST(Ranking, OnlyAResultAboveTheNinthPlaceEarnsOne) {
    HighScoreTable fresh;
    for (auto& p : fresh.places) p = {1, 0};
    HighScoreTable full = fresh;
    // Places one to eight stay at {1, 0}. The result {4, 9999} ranks above all of those and is
    // still refused, so the ninth place alone decides.
    full.places[8] = {5, 100};
    const struct {
        const HighScoreTable* table;
        HighScorePlace result;
        bool earns;
    } cases[] = {
        {&fresh, {1, 1}, true},  {&fresh, {1, 0}, false},   {&fresh, {2, 0}, true},
        {&full, {5, 100}, false}, {&full, {5, 101}, true},  {&full, {4, 9999}, false},
        {&full, {6, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(score::earnsPlace(*c.table, c.result), c.earns) << c.result.Level << "/" << c.result.Points;
}

struct Entry : ::testing::Test {
    HighScoreTable table = tableOf({{{9, 900}, {8, 800}, {7, 700}, {6, 600}, {5, 500}, {4, 400}, {3, 300}, {2, 200}, {1, 100}}});
    std::vector<std::string> lines{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"};
};

TEST_F(Entry, PlacesAboveStayAndPlacesBelowMoveDownOne) {
    // {5, 550} ranks above {5, 500} but not above {6, 600}, so it lands at index 4, and the old
    // ninth place drops out with its line.
    score::enterResult(table, lines, {5, 550}, "new");
    EXPECT_EQ(lines, (std::vector<std::string>{"p1", "p2", "p3", "p4", "new", "p5", "p6", "p7", "p8"}));
    const std::array<HighScorePlace, 9> want{{{9, 900}, {8, 800}, {7, 700}, {6, 600}, {5, 550}, {5, 500}, {4, 400}, {3, 300}, {2, 200}}};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(table.places[i].Level, want[i].Level) << i;
        EXPECT_EQ(table.places[i].Points, want[i].Points) << i;
    }
}

TEST_F(Entry, AnEqualResultSettlesDirectlyBelowIt) {
    // Ranking above is strict, so the new result stops rising at the equal {7, 700} and the
    // earlier holder stays ahead.
    score::enterResult(table, lines, {7, 700}, "new");
    EXPECT_EQ(lines, (std::vector<std::string>{"p1", "p2", "p3", "new", "p4", "p5", "p6", "p7", "p8"}));
}

TEST_F(Entry, TheBestResultTakesPlaceOne) {
    score::enterResult(table, lines, {10, 0}, "new");
    EXPECT_EQ(lines.front(), "new");
    EXPECT_EQ(table.places[0].Level, 10);
    EXPECT_EQ(lines.back(), "p8");
}

TEST(Ranking, OnePassComparesEveryPairOfAnUnsortedTable) {
    // A table from a hand-edited file: the pass does not stop where the new
    // result settles, so the higher place further up rises too.
    HighScoreTable t = tableOf({{{1, 0}, {3, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}});
    std::vector<std::string> lines{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    // The new result replaces "i" and rises to index 2, where level 3 stops it. The pass then
    // compares the top pair and lifts "b" over "a", leaving level 1 above level 2: one pass does
    // not sort the table.
    score::enterResult(t, lines, {2, 0}, "new");
    EXPECT_EQ(lines, (std::vector<std::string>{"b", "a", "new", "c", "d", "e", "f", "g", "h"}));
    EXPECT_EQ(t.places[0].Level, 3);
    EXPECT_EQ(t.places[2].Level, 2);
}

TEST(Ranking, AShortListIsFilledToNineLines) {
    HighScoreTable t;
    std::vector<std::string> lines{"a"};
    score::enterResult(t, lines, {1, 5}, "new");
    EXPECT_EQ(lines, (std::vector<std::string>{"new", "a", "", "", "", "", "", "", ""}));
}

}  // namespace
