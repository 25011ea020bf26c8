// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// A picture packed as its rows are painted: the frame unpacks to its very
// pixels and checksum, is the same byte for byte however the rows come (a
// whole bitmap at once or bands of any height, also in a picture larger
// than the packer's window), and a painting that stops half-way or sends
// too many rows gives no picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/PictureCacheFile.h"

namespace {

using assets::PackedPicture;
using assets::PackingRows;
using assets::Pic;

// Noise that repeats some 1.3 MB of pixels further on: a packer that lost
// track of the rows before a band would pack it differently.
ui::Bitmap fixture(int w, int h) {
    ui::Bitmap b(w, h);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        if (y % 300 == 0) seed = 12345;
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            b.at(x, y) = (x / 16 + y / 8) % 3 == 0 ? ui::rgb(x & 255, y & 255, 40) : (seed >> 8) & 0x7f7f7f;
        }
    }
    return b;
}

PackedPicture packedInBands(const ui::Bitmap& b, int rowsPerBand) {
    PackingRows packer(Pic::Imageback);
    packer.begin(b.width, b.height);
    const std::span<const ui::Rgb> all(b.pixels);
    for (int top = 0; top < b.height; top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, b.height - top);
        packer.rows(all.subspan(static_cast<std::size_t>(top) * static_cast<std::size_t>(b.width),
                                static_cast<std::size_t>(rows) * static_cast<std::size_t>(b.width)));
    }
    return packer.take();
}

TEST(PackingRows, TheFrameIsTheSameHoweverTheRowsComeAndUnpacksToThePicture) {
    // 2.6 MB of pixels, more than the packer keeps of them; and a small one.
    for (const auto& [w, h] : {std::pair{1100, 600}, std::pair{31, 17}}) {
        SCOPED_TRACE(w);
        const ui::Bitmap b = fixture(w, h);
        const PackedPicture whole = assets::packPicture(Pic::Imageback, b);
        ASSERT_TRUE(whole.frame);
        EXPECT_EQ(whole.width, w);
        EXPECT_EQ(whole.height, h);
        EXPECT_EQ(whole.checksum, assets::pixelChecksum(b.pixels));
        EXPECT_TRUE(assets::frameFits(*whole.frame, whole));
        EXPECT_LT(whole.frame->size(), b.pixels.size() * sizeof(ui::Rgb));
        const auto pixels = assets::unpackPixels(whole);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(*pixels, b.pixels);
        for (const int rows : {1, 7, 37, 128, h - 1, h, 100000}) {
            SCOPED_TRACE(rows);
            const PackedPicture banded = packedInBands(b, rows);
            EXPECT_EQ(banded.checksum, whole.checksum);
            EXPECT_TRUE(*banded.frame == *whole.frame) << "packed differently";
        }
    }
}

TEST(PackingRows, APaintingThatStopsHalfWayOrSendsTooManyRowsGivesNoPicture) {
    const ui::Bitmap b = fixture(40, 30);
    const std::span<const ui::Rgb> all(b.pixels);
    PackingRows packer(Pic::Img0);
    EXPECT_THROW(packer.take(), std::length_error) << "nothing begun";
    EXPECT_THROW(packer.rows(all.first(40)), std::length_error) << "rows before the size";

    packer.begin(40, 30);
    packer.rows(all.first(40 * 29));
    EXPECT_THROW(packer.take(), std::length_error) << "a row missing";

    packer.begin(40, 30);
    packer.rows(all.first(40 * 20));
    EXPECT_THROW(packer.rows(all.first(40 * 11)), std::length_error) << "a row too many";

    // The same packer begun again after a failed painting packs the next
    // picture as a packer of its own would.
    packer.begin(40, 30);
    packer.rows(all);
    const PackedPicture again = packer.take();
    EXPECT_EQ(again.id, Pic::Img0);
    EXPECT_TRUE(*again.frame == *assets::packPicture(Pic::Img0, b).frame);
    EXPECT_THROW(packer.take(), std::length_error) << "taken once";
}

}  // namespace
