// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The art is painted where the scene puts things: the menu entries under
// their hot spots, dark stone under the red numbers, the high-score table's
// frame, and the face that the lightning reveals.

#include <gtest/gtest.h>

#include <cstdlib>

#include "PictureChecks.h"
#include "assets/Pictures.h"

namespace {

using assets::Pic;
using assets_test::countIn;
using assets_test::lum;
using assets_test::Rect;

bool bright(ui::Rgb p) { return lum(p) > 150; }
bool red(ui::Rgb p) { return ui::red(p) > 150 && ui::green(p) < 90 && ui::blue(p) < 90; }

struct HotSpot {
    const char* name;
    Rect r;
};

// The hot spots inside the title picture: the scene's three, then the options'.
const HotSpot kHotSpots[] = {
    {"Start", {415, 134, 450, 80}},
    {"High", {415, 224, 450, 80}},
    {"Quit", {440, 334, 300, 80}},
    {"Options", {465, 424, 350, 76}},
};

class MenuEntry : public testing::TestWithParam<HotSpot> {};

TEST_P(MenuEntry, IsLetteredInsideItsHotSpot) {
    const ui::Bitmap title = assets::loadPicture(Pic::Img0);
    const Rect r = GetParam().r;
    EXPECT_GT(countIn(title, r, bright), 400u) << "the words";
    EXPECT_GT(countIn(title, r, red), 150u) << "the key in red";
}

INSTANTIATE_TEST_SUITE_P(Title, MenuEntry, testing::ValuesIn(kHotSpots),
                         [](const testing::TestParamInfo<HotSpot>& p) { return std::string(p.param.name); });

TEST(Title, NoLetteringStraysOutsideTheHotSpots) {
    const ui::Bitmap title = assets::loadPicture(Pic::Img0);
    for (int y = 134; y < 500; ++y)
        for (int x = 300; x < 980; ++x) {
            bool inside = false;
            for (const HotSpot& h : kHotSpots)
                inside |= x >= h.r.x && x < h.r.x + h.r.w && y >= h.r.y && y < h.r.y + h.r.h;
            if (!inside) {
                ASSERT_FALSE(bright(title.at(x, y))) << x << ", " << y;
            }
        }
}

TEST(Title, TheNameStandsAboveTheMenu) {
    const ui::Bitmap title = assets::loadPicture(Pic::Img0);
    EXPECT_GT(countIn(title, {200, 0, 880, 134}, red), 3000u);
}

struct DarkSpot {
    const char* name;
    Pic picture;
    Rect r;
};

// Places where the scene lays light or red text over the picture.
const DarkSpot kDarkSpots[] = {
    {"LevelDigits", Pic::Imageback, {154, 190, 85, 61}},
    {"ScoreDigits", Pic::Imageback, {145, 240, 102, 44}},
    {"HighScoreList", Pic::Imagehighscore, {144, 114, 169, 148}},
    {"NameAndOk", Pic::Imagehighscore, {151, 261, 146, 76}},
};

class UnderText : public testing::TestWithParam<DarkSpot> {};

TEST_P(UnderText, IsDarkAndSolid) {
    const DarkSpot& s = GetParam();
    const ui::Bitmap b = assets::loadPicture(s.picture);
    EXPECT_EQ(countIn(b, s.r, [](ui::Rgb p) { return lum(p) > 45; }), 0u) << "too bright for the text";
    if (s.picture == Pic::Imageback) {
        // On stone, not on the see-through black that flashes white with lightning.
        EXPECT_EQ(countIn(b, s.r, [](ui::Rgb p) { return p == 0; }), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, UnderText, testing::ValuesIn(kDarkSpots),
                         [](const testing::TestParamInfo<DarkSpot>& p) { return std::string(p.param.name); });

TEST(HighScoreArt, HasAHeadingAboveAndTheEnterSignBelow) {
    const ui::Bitmap b = assets::loadPicture(Pic::Imagehighscore);
    EXPECT_GT(countIn(b, {0, 0, 440, 100}, red), 1500u) << "heading";
    EXPECT_GT(countIn(b, {0, 350, 440, 210}, [](ui::Rgb p) { return lum(p) > 100; }), 1500u) << "Enter key";
}

TEST(FaceBackdrop, IsTheBoardBackdropPlusAFace) {
    const ui::Bitmap calm = assets::loadPicture(Pic::imggameback);
    const ui::Bitmap face = assets::loadPicture(Pic::Imageback2);
    ASSERT_EQ(calm.pixels.size(), face.pixels.size());
    // The same stone at the edges …
    for (const Rect r : {Rect{0, 0, 30, 30}, Rect{410, 0, 30, 30}, Rect{0, 530, 30, 30}, Rect{410, 530, 30, 30}})
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ASSERT_EQ(face.at(x, y), calm.at(x, y)) << x << ", " << y;
    // … and a pale face in the middle.
    const Rect middle{120, 140, 200, 260};
    EXPECT_GT(assets_test::meanLum(face, middle), assets_test::meanLum(calm, middle) + 25);
}

TEST(BoardBackdrop, IsCalmAndDark) {
    const ui::Bitmap b = assets::loadPicture(Pic::imggameback);
    const Rect inner{20, 20, 400, 520};
    EXPECT_LT(assets_test::meanLum(b, inner), 45);
    EXPECT_EQ(countIn(b, inner, [](ui::Rgb p) { return lum(p) > 80; }), 0u) << "nothing to mistake for a block";
}

}  // namespace
