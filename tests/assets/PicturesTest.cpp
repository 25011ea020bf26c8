// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Every embedded picture has its exact size and key colour, and loading
// gives a fresh copy each time.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/PictureTable.h"
#include "assets/Pictures.h"

namespace {

using assets::Pic;

struct Expected {
    Pic id;
    int width, height;
    bool transparent;
    ui::Rgb key;
};

constexpr ui::Rgb kBlack = ui::rgb(0, 0, 0);
constexpr ui::Rgb kWhite = ui::rgb(255, 255, 255);

// Written out here, not taken from the painter's table, so that a wrong
// entry there cannot pass unnoticed.
const Expected kExpected[] = {
    {Pic::Imageback, 1280, 768, true, kBlack},
    {Pic::Img0, 1280, 768, false, 0},
    {Pic::Imageback2, 440, 560, false, 0},
    {Pic::imggameback, 440, 560, false, 0},
    {Pic::Imagehighscore, 440, 560, false, 0},
    {Pic::Imagehstor, 1280, 690, false, 0},
    {Pic::imghorror1, 271, 646, true, kBlack},
    {Pic::Imghorror2, 359, 650, true, kBlack},
    {Pic::imghorror3, 300, 524, true, kBlack},
    {Pic::imghorror4, 511, 200, true, kBlack},
    {Pic::imghorror5, 468, 200, true, ui::rgb(1, 1, 1)},
    {Pic::Imagesplat, 50, 50, true, kBlack},
    {Pic::b0, 20, 20, true, kBlack},
    {Pic::b1, 20, 20, true, kBlack},
    {Pic::b2, 20, 20, true, kBlack},
    {Pic::b3, 20, 20, true, kBlack},
    {Pic::b4, 20, 20, true, kBlack},
    {Pic::b5, 20, 20, true, kBlack},
    {Pic::b6, 20, 20, true, kBlack},
    {Pic::b7, 20, 20, true, kBlack},
    {Pic::b8, 20, 20, true, kBlack},
    {Pic::b9, 20, 20, true, kBlack},
    {Pic::b10, 20, 20, true, kBlack},
    {Pic::b11, 20, 20, true, kBlack},
    {Pic::ImgS, 20, 20, true, kWhite},
    {Pic::ImgC, 20, 20, true, kWhite},
    {Pic::ImgB, 20, 20, true, kWhite},
    {Pic::Imgsmallblock, 20, 20, true, kWhite},
    {Pic::IMGHV, 20, 20, true, kWhite},
    {Pic::Icon, 32, 32, false, 0},
    {Pic::Imagenext, 160, 200, true, kBlack},
};

class EveryPicture : public testing::TestWithParam<Expected> {};

TEST_P(EveryPicture, HasItsExactSize) {
    const Expected& e = GetParam();
    const ui::Bitmap b = assets::loadPicture(e.id);
    EXPECT_EQ(b.width, e.width);
    EXPECT_EQ(b.height, e.height);
    EXPECT_EQ(b.pixels.size(), static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height));
}


TEST_P(EveryPicture, UsesNoColourOutsideTwentyFourBits) {
    const ui::Bitmap b = assets::loadPicture(GetParam().id);
    for (ui::Rgb c : b.pixels) ASSERT_EQ(c & 0xff000000u, 0u);
}

TEST_P(EveryPicture, IsNotOneFlatColour) {
    const ui::Bitmap b = assets::loadPicture(GetParam().id);
    std::size_t differing = 0;
    for (ui::Rgb c : b.pixels) differing += c != b.pixels.front();
    EXPECT_GT(differing, b.pixels.size() / 10);
}

TEST_P(EveryPicture, AgreesWithThePainterTable) {
    const Expected& e = GetParam();
    const assets::PictureInfo& info = assets::pictureInfo(e.id);
    EXPECT_EQ(info.width, e.width);
    EXPECT_EQ(info.height, e.height);
    EXPECT_EQ(info.key.has_value(), e.transparent);
}

std::string nameOf(const testing::TestParamInfo<Expected>& p) {
    return std::string(assets::pictureInfo(p.param.id).name);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, testing::ValuesIn(kExpected), nameOf);

std::vector<Expected> transparentOnes() {
    std::vector<Expected> out;
    for (const Expected& e : kExpected)
        if (e.transparent) out.push_back(e);
    return out;
}

class TransparentPicture : public testing::TestWithParam<Expected> {};

TEST_P(TransparentPicture, BottomLeftPixelIsTheKey) {
    const Expected& e = GetParam();
    EXPECT_EQ(assets::loadPicture(e.id).keyColor(), e.key);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TransparentPicture, testing::ValuesIn(transparentOnes()), nameOf);

TEST(LoadPicture, GivesAFreshCopyEachTime) {
    ui::Bitmap first = assets::loadPicture(Pic::b1);
    const ui::Rgb original = first.at(10, 10);
    first.at(10, 10) = original ^ 0x00ffffffu;
    EXPECT_EQ(assets::loadPicture(Pic::b1).at(10, 10), original);
}

TEST(LoadPicture, NeighbouringPicturesDoNotOverlap) {
    // Each picture starts where the one before it ends: b11 and ImgS differ.
    EXPECT_NE(assets::loadPicture(Pic::b11).pixels, assets::loadPicture(Pic::ImgS).pixels);
    EXPECT_NE(assets::loadPicture(Pic::ImgS).pixels, assets::loadPicture(Pic::ImgC).pixels);
}

TEST(Icon, UsesAtMostSixteenColours) {
    const ui::Bitmap icon = assets::loadPicture(Pic::Icon);
    std::vector<ui::Rgb> colours(icon.pixels);
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_LE(colours.size(), 16u);
    EXPECT_GE(colours.size(), 6u) << "a picture, not a blot";
}

}  // namespace

// A picture that unpacks when drawn knows its key colour without its
// pixels: asking for it unpacks nothing, and the colour is the one its
// pixels have in the bottom-left corner once they are there. One without
// a key in the table works it out from its pixels as any picture does.
TEST(LoadAllPictures, APictureUnpackedWhenDrawnKnowsItsKeyWithoutItsPixels) {
    std::vector<Pic> later, droppable;
    for (const Expected& e : kExpected) {
        if (e.id == Pic::Icon) continue;
        (e.width * e.height > 100'000 ? later : droppable).push_back(e.id);
    }
    const std::vector<ui::Bitmap> all = assets::loadAllPictures(later, droppable);
    for (const Expected& e : kExpected) {
        if (e.id == Pic::Icon) continue;
        SCOPED_TRACE(std::string(assets::pictureInfo(e.id).name));
        const ui::Bitmap& b = all[static_cast<std::size_t>(e.id)];
        ASSERT_TRUE(b.source);
        b.drop();
        if (e.transparent) {
            EXPECT_EQ(b.keyColor(), e.key);
            EXPECT_TRUE(b.pixels.empty()) << "unpacked for its key";
        }
        const ui::Rgb corner = b.ready().pixels[static_cast<std::size_t>(e.height - 1) * static_cast<std::size_t>(e.width)];
        EXPECT_EQ(b.keyColor(), corner);
        EXPECT_EQ(b.pixels, assets::loadPicture(e.id).pixels) << "unpacked again, the same pixels";
    }
}
