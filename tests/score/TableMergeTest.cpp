// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "score/TableMerge.h"

namespace {

// Checks how one table of nine results is merged into another, as when a saved table has changed
// since it was read. Each case is written as short lists of entries, turned into full tables,
// merged, and read back as entries for comparison. The merge changes the first table and its lines
// in place and only reads the second. Places and lines are matched by index throughout.
struct Entry {
    int level;
    int points;
    std::string line;
    bool operator==(const Entry&) const = default;
};

struct Table {
    score::HighScoreTable places;
    std::vector<std::string> lines;
};

// Nine places from the entries given, the rest level 0 with no points.
Table tableOf(const std::vector<Entry>& entries) {
    Table t;
    t.lines.assign(9, "");
    for (auto& p : t.places.places) p = {0, 0};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // There must be no more than nine entries, since neither the places nor the lines have
        // room for a tenth.
        t.places.places[i] = {entries[i].level, entries[i].points};
        t.lines[i] = entries[i].line;
    }
    return t;
}

std::vector<Entry> entriesOf(const Table& t) {
    std::vector<Entry> out;
    for (std::size_t i = 0; i < 9; ++i)
        if (t.places.places[i].Level != 0) out.push_back({t.places.places[i].Level, t.places.places[i].Points, t.lines[i]});
    return out;
}

TEST(TableMerge, OursJoinTheDiskByLevelThenPointsEqualResultsKeepingTheirOrder) {
    const struct {
        const char* what;
        std::vector<Entry> disk, ours, merged;
    } cases[] = {
        {"a place saved meanwhile is kept", {{3, 300, "A"}}, {{2, 200, "B"}}, {{3, 300, "A"}, {2, 200, "B"}}},
        {"a higher level beats more points", {{3, 9000, "A"}}, {{4, 120, "B"}}, {{4, 120, "B"}, {3, 9000, "A"}}},
        {"what the disk holds already is not doubled",
         {{5, 1, "A"}, {2, 200, "B"}},
         {{5, 1, "A"}, {2, 200, "B"}},
         {{5, 1, "A"}, {2, 200, "B"}}},
        {"an equal result settles below the one on disk", {{2, 200, "disk"}}, {{2, 200, "ours"}},
         {{2, 200, "disk"}, {2, 200, "ours"}}},
        {"ours that are equal keep their order", {}, {{1, 5, "first"}, {1, 5, "second"}},
         {{1, 5, "first"}, {1, 5, "second"}}},
        {"the same result twice in ours, once on disk: one is added", {{7, 70, "X"}}, {{7, 70, "X"}, {7, 70, "X"}},
         {{7, 70, "X"}, {7, 70, "X"}}},
        {"the same result under another name is another result", {{7, 70, "Ann"}}, {{7, 70, "Bo"}},
         {{7, 70, "Ann"}, {7, 70, "Bo"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table disk = tableOf(c.disk);
        const Table ours = tableOf(c.ours);
        // Repeats are matched one for one: with X once on disk and twice in ours, one X is already
        // there and one is added, giving two rather than one or three.
        score::mergeResults(disk.places, disk.lines, ours.places, ours.lines);
        EXPECT_EQ(entriesOf(disk), c.merged);
    }
}

TEST(TableMerge, ResultsBelowAllNineDropOut) {
    std::vector<Entry> nine;
    for (int i = 9; i >= 1; --i) nine.push_back({i, 100, "disk " + std::to_string(i)});
    Table disk = tableOf(nine);
    // "best" goes to the top and pushes out "disk 1". The ninth place is then {2, 100}, which
    // neither {1, 100} nor {1, 50} ranks above.
    const Table ours = tableOf({{20, 1, "best"}, {1, 100, "equal to the ninth"}, {1, 50, "low"}});
    score::mergeResults(disk.places, disk.lines, ours.places, ours.lines);
    std::vector<Entry> expected{{20, 1, "best"}};
    expected.insert(expected.end(), nine.begin(), nine.end() - 1);
    EXPECT_EQ(entriesOf(disk), expected);
}

}  // namespace
