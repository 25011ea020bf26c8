// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The high-score list's lines in its fixed-width font: a name's first seven
// letters stand whole inside the list's 169 px behind the longest level and
// score columns, and the columns line up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/GameWindow.h"
#include "score/DisplayLine.h"
#include "ui/Colors.h"

namespace {

// The list on a 1920 x 1080 screen: the high-score panel at 740, 260, the
// list at 128 + 16, 112 + 2 inside it.
constexpr int ListX = 740 + 128 + 16, ListY = 260 + 112 + 2, ListW = 169;

struct Line {
    int level, points;
    const char* name;
};
// Levels and scores of every width the columns hold, with names of seven
// letters, the widest letters among them.
const Line kTable[] = {
    {1, 10, "Ghoulie"},   {3, 450, "Barthol"},  {12, 1234, "WWWWWWW"}, {99, 9999, "mmmmmmm"},
    {100, 54321, "Mmmwwww"}, {100, 10000, "@@@@@@@"}, {7, 99, "\xc6\xc6\xc6\xc6\xc6\xc6\xc6"},
    {45, 100, "Zo\xeb Ann"}, {999, 99999, "QQQQQQQ"},
};

// The rightmost column of the band that holds ink, -1 if none.
int rightmostInk(const ui::Canvas& frame, int x0, int w, int y0, int h, ui::Rgb background) {
    for (int x = x0 + w - 1; x >= x0; --x)
        for (int y = y0; y < y0 + h; ++y)
            if (frame.pixel(x, y) != background) return x;
    return -1;
}

int rightmostInk(const ui::AlphaMask& m) {
    for (int x = m.width - 1; x >= 0; --x)
        for (int y = 0; y < m.height; ++y)
            if (m.alpha[static_cast<std::size_t>(y * m.width + x)] != 0) return x;
    return -1;
}

TEST(HighScoreList, SevenLettersOfANameShowWholeBehindEveryLevelAndScore) {
    apptest::GameWindow w;
    w.random.setFallback(0);
    w.key(ui::vk::F2);
    ASSERT_TRUE(w.s().HighPanel->visible());
    ui::ListBox& list = *w.s().HighList;
    ASSERT_EQ(list.width(), ListW) << "the list keeps its stored width";
    ASSERT_EQ(list.itemHeight(), 16) << "and its item height";

    std::vector<std::string> lines;
    for (const Line& l : kTable) lines.push_back(score::displayLine(l.level, l.points, std::to_string(l.points), l.name));
    list.setItems(lines);
    w.app.paint();
    const ui::Canvas& frame = w.app.framebuffer();
    ASSERT_EQ(list.windowRect().x, ListX);
    ASSERT_EQ(list.windowRect().y, ListY);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        ASSERT_EQ(lines[i].size(), 21u) << "fourteen characters of level and score, seven of the name";
        // What the whole line paints when nothing cuts it off: its last ink
        // is the seventh letter's.
        const int whole = rightmostInk(w.app.text().render(list.font(), lines[i]));
        ASSERT_GT(whole, 0);
        const int painted = rightmostInk(frame, ListX, ListW, ListY + static_cast<int>(i) * 16, 16, list.color());
        EXPECT_EQ(painted, ListX + 2 + whole) << "the line's last letter is painted whole";
        EXPECT_LT(painted, ListX + ListW) << "inside the list";
    }
}

TEST(HighScoreList, ColumnsLineUpInTheFixedWidthFont) {
    apptest::GameWindow w;
    const ui::Font& font = w.s().HighList->font();
    EXPECT_LE(w.app.text().measure(font, std::string(21, '0')).w, ListW - 2)
        << "21 characters fit after the list's margin";
    // Every character as wide as a digit: each column starts at the same
    // place in every line, whatever stands before it. (A digit ends the
    // measured text, since a wide letter's ink may reach past its place.)
    for (const Line& l : kTable) {
        const std::string line = score::displayLine(l.level, l.points, std::to_string(l.points), l.name);
        for (std::size_t n = 1; n <= line.size(); ++n)
            ASSERT_EQ(w.app.text().measure(font, line.substr(0, n) + "0").w,
                      w.app.text().measure(font, std::string(n + 1, '0')).w)
                << line.substr(0, n);
    }
}

}  // namespace
