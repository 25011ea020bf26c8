// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The block pictures tell apart at a glance.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/PictureTable.h"
#include "assets/Pictures.h"

namespace {

using assets::Pic;

// Mean difference per pixel and channel.
double difference(const ui::Bitmap& a, const ui::Bitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const ui::Rgb p = a.pixels[i], q = b.pixels[i];
        sum += std::abs(ui::red(p) - ui::red(q)) + std::abs(ui::green(p) - ui::green(q)) +
               std::abs(ui::blue(p) - ui::blue(q));
    }
    return sum / (3.0 * static_cast<double>(a.pixels.size()));
}

const Pic kBlocks[] = {Pic::b0, Pic::b1, Pic::b2, Pic::b3, Pic::b4, Pic::b5, Pic::b6, Pic::b7, Pic::b8,
                       Pic::b9, Pic::b10, Pic::b11, Pic::ImgS, Pic::ImgC, Pic::ImgB, Pic::Imgsmallblock, Pic::IMGHV};

TEST(Blocks, EveryTwoDifferClearly) {
    std::vector<ui::Bitmap> blocks;
    for (Pic p : kBlocks) blocks.push_back(assets::loadPicture(p));
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t j = i + 1; j < blocks.size(); ++j)
            EXPECT_GT(difference(blocks[i], blocks[j]), 20.0)
                << assets::pictureInfo(kBlocks[i]).name << " and " << assets::pictureInfo(kBlocks[j]).name;
}

TEST(Blocks, SpecialBlocksHaveNoStrayWhiteInside) {
    // Their key is white, so pure white inside them would punch holes.
    for (Pic p : {Pic::ImgS, Pic::ImgC, Pic::IMGHV}) {
        const ui::Bitmap b = assets::loadPicture(p);
        for (int y = 3; y < 17; ++y)
            for (int x = 3; x < 17; ++x) ASSERT_NE(b.at(x, y), ui::rgb(255, 255, 255)) << assets::pictureInfo(p).name;
    }
}

}  // namespace
