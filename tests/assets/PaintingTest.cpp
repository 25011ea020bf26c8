// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Painting is deterministic: painting again gives exactly the embedded pixels.

#include <gtest/gtest.h>

#include "assets/PictureTable.h"
#include "assets/Pictures.h"
#include "assets/paint/Catalog.h"

namespace {

using assets::Pic;

// The quicker pictures; each covers one painting file.
const Pic kRepainted[] = {Pic::b0,   Pic::b1,   Pic::b2,          Pic::b5,   Pic::b11,  Pic::ImgS,
                          Pic::ImgC, Pic::ImgB, Pic::Imgsmallblock, Pic::IMGHV, Pic::Icon, Pic::Imagesplat,
                          Pic::imggameback, Pic::imghorror5, Pic::Imagenext};

class Repainted : public testing::TestWithParam<Pic> {};

TEST_P(Repainted, MatchesTheEmbeddedPixels) {
    const ui::Bitmap painted = paint::paintPicture(GetParam());
    const ui::Bitmap embedded = assets::loadPicture(GetParam());
    ASSERT_EQ(painted.width, embedded.width);
    ASSERT_EQ(painted.height, embedded.height);
    EXPECT_TRUE(painted.pixels == embedded.pixels);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Repainted, testing::ValuesIn(kRepainted),
                         [](const testing::TestParamInfo<Pic>& p) {
                             return std::string(assets::pictureInfo(p.param).name);
                         });

}  // namespace
