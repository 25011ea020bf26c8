// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Each picture drawn transparent really uses its key where it should be
// see-through, and nowhere it must stay solid.

#include <gtest/gtest.h>

#include "PictureChecks.h"
#include "assets/PictureTable.h"
#include "assets/Pictures.h"

namespace {

using assets::Pic;
using assets_test::countIn;
using assets_test::Rect;

struct SeeThrough {
    Pic id;
    Rect solid;            // a part of the picture that must be drawn
    double minKeyShare;    // share of all pixels that are the key, at least
};

// Corners are see-through for all of them (checked below); each also keeps
// a solid middle.
const SeeThrough kCases[] = {
    {Pic::imghorror1, {100, 180, 70, 60}, 0.2},
    {Pic::Imghorror2, {130, 200, 100, 60}, 0.2},
    {Pic::imghorror3, {110, 160, 80, 60}, 0.2},
    {Pic::imghorror4, {215, 60, 80, 40}, 0.2},
    {Pic::imghorror5, {195, 60, 80, 40}, 0.2},
    {Pic::Imagesplat, {20, 20, 10, 10}, 0.2},
    {Pic::b0, {8, 10, 4, 6}, 0.1},
    {Pic::b1, {4, 4, 12, 12}, 0.01},
    {Pic::b2, {4, 4, 12, 4}, 0.01},
    {Pic::b3, {4, 4, 12, 12}, 0.01},
    {Pic::b4, {4, 4, 12, 4}, 0.01},
    {Pic::b5, {4, 4, 12, 12}, 0.01},
    {Pic::b6, {4, 4, 12, 4}, 0.01},
    {Pic::b7, {4, 4, 12, 12}, 0.01},
    {Pic::b8, {4, 4, 12, 4}, 0.01},
    {Pic::b9, {4, 4, 12, 12}, 0.01},
    {Pic::b10, {4, 4, 12, 4}, 0.01},
    {Pic::b11, {4, 4, 12, 12}, 0.01},
    {Pic::ImgS, {2, 2, 16, 16}, 0.01},
    {Pic::ImgC, {2, 2, 16, 16}, 0.01},
    {Pic::ImgB, {5, 5, 10, 10}, 0.1},
    {Pic::Imgsmallblock, {6, 6, 8, 8}, 0.3},
    {Pic::IMGHV, {2, 2, 16, 16}, 0.01},
    {Pic::Imageback, {420, 104, 440, 560}, 0.1},
};

class KeyedPicture : public testing::TestWithParam<SeeThrough> {};

TEST_P(KeyedPicture, CornersAreSeeThrough) {
    const ui::Bitmap b = assets::loadPicture(GetParam().id);
    const ui::Rgb key = b.keyColor();
    EXPECT_EQ(b.at(0, 0), key);
    EXPECT_EQ(b.at(b.width - 1, 0), key);
    EXPECT_EQ(b.at(b.width - 1, b.height - 1), key);
}

TEST_P(KeyedPicture, KeepsItsMiddleSolid) {
    const SeeThrough& c = GetParam();
    const ui::Bitmap b = assets::loadPicture(c.id);
    const ui::Rgb key = b.keyColor();
    EXPECT_EQ(countIn(b, c.solid, [&](ui::Rgb p) { return p == key; }), 0u);
}

TEST_P(KeyedPicture, LeavesEnoughOut) {
    const SeeThrough& c = GetParam();
    const ui::Bitmap b = assets::loadPicture(c.id);
    const ui::Rgb key = b.keyColor();
    const auto keyed = countIn(b, assets_test::whole(b), [&](ui::Rgb p) { return p == key; });
    EXPECT_GE(static_cast<double>(keyed), c.minKeyShare * static_cast<double>(b.pixels.size()));
}

std::string nameOf(const testing::TestParamInfo<SeeThrough>& p) {
    return std::string(assets::pictureInfo(p.param.id).name);
}

INSTANTIATE_TEST_SUITE_P(Pictures, KeyedPicture, testing::ValuesIn(kCases), nameOf);

TEST(Imghorror5, KeepsPureBlackPixelsInsideTheGhost) {
    const ui::Bitmap b = assets::loadPicture(Pic::imghorror5);
    ASSERT_EQ(b.keyColor(), ui::rgb(1, 1, 1));
    // Its eyes and mouth are pure black, which this picture's key does not leave out.
    const auto black = countIn(b, {160, 40, 150, 150}, [](ui::Rgb p) { return p == ui::rgb(0, 0, 0); });
    EXPECT_GE(black, 400u);
    // The background around the ghost is the key, not black.
    EXPECT_EQ(countIn(b, {0, 0, 20, 20}, [](ui::Rgb p) { return p == ui::rgb(0, 0, 0); }), 0u);
}

TEST(Imageback, TheFrameIsTrueBlackAllRound) {
    const ui::Bitmap b = assets::loadPicture(Pic::Imageback);
    for (int x = 0; x < b.width; ++x) {
        ASSERT_EQ(b.at(x, 2), 0u) << x;
        ASSERT_EQ(b.at(x, b.height - 3), 0u) << x;
    }
    for (int y = 0; y < b.height; ++y) {
        ASSERT_EQ(b.at(2, y), 0u) << y;
        ASSERT_EQ(b.at(b.width - 3, y), 0u) << y;
    }
}

TEST(Imageback, TheNightSkyIsTrueBlack) {
    const ui::Bitmap b = assets::loadPicture(Pic::Imageback);
    // Above the wall, left and right of the board's tablet. A dead tree and
    // bats stand against it in the darkest grey, to be seen in a flash.
    for (const Rect sky : {Rect{20, 20, 370, 100}, Rect{890, 20, 360, 150}}) {
        const auto all = static_cast<std::size_t>(sky.w * sky.h);
        const auto black = countIn(b, sky, [](ui::Rgb p) { return p == 0; });
        EXPECT_GT(black, all * 7 / 10);
        EXPECT_LT(black, all) << "the silhouettes";
    }
}

TEST(Imageback, TheGapsBetweenTheStonesAreTrueBlack) {
    const ui::Bitmap b = assets::loadPicture(Pic::Imageback);
    const Rect wall{1000, 230, 40, 130};  // plain wall between the cross and the statue
    const auto gaps = countIn(b, wall, [](ui::Rgb p) { return p == 0; });
    const auto all = static_cast<std::size_t>(wall.w * wall.h);
    EXPECT_GT(gaps, all / 50);
    EXPECT_LT(gaps, all / 3);
}

}  // namespace
