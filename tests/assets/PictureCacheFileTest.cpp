// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The cache file of pictures painted at a scale: what is written reads
// back pixel for pixel, and a file that is damaged, cut short, made for
// another version, other painters or another scale, or that claims other
// sizes, is never taken.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/PictureCacheFile.h"

namespace {

using assets::CacheKey;
using assets::PackedPicture;
using assets::Pic;

// A tenth of the scene keeps every picture small.
constexpr double kScale = 0.1;

CacheKey key(double s = kScale) { return {"1.2.3", "0123456789abcdef", s}; }

// Each picture painted with a pattern of its own, so that a swap of two
// pictures or of two pixels shows.
ui::Bitmap patterned(Pic id, int w, int h) {
    ui::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.at(x, y) = ui::rgb(x * 7 + static_cast<int>(id), y * 13, (x ^ y) * 3);
    return b;
}

std::vector<PackedPicture> set(double s = kScale) {
    std::vector<PackedPicture> out;
    for (Pic id : assets::scaledSet())
        out.push_back(assets::packPicture(id, patterned(id, assets::scaledWidth(id, s), assets::scaledHeight(id, s))));
    return out;
}

// The file read and every picture in it unpacked: what the game takes.
bool taken(const std::string& bytes, const CacheKey& k = key()) {
    const auto read = assets::readCacheFile(bytes, k);
    if (!read) return false;
    for (const PackedPicture& p : *read)
        if (!assets::unpackPixels(p)) return false;
    return true;
}

TEST(PictureCacheFile, WhatIsWrittenReadsBackPixelForPixel) {
    const std::string bytes = assets::cacheFileBytes(key(), set());
    const auto read = assets::readCacheFile(bytes, key());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), assets::scaledSet().size());
    for (const PackedPicture& p : *read) {
        const auto pixels = assets::unpackPixels(p);
        ASSERT_TRUE(pixels) << static_cast<int>(p.id);
        const ui::Bitmap want = patterned(p.id, assets::scaledWidth(p.id, kScale), assets::scaledHeight(p.id, kScale));
        EXPECT_EQ(p.width, want.width);
        EXPECT_EQ(p.height, want.height);
        EXPECT_EQ(*pixels, want.pixels) << static_cast<int>(p.id);
    }
}

TEST(PictureCacheFile, TheSetIsEveryPictureButTheIconOnce) {
    std::vector<Pic> set = assets::scaledSet();
    EXPECT_EQ(set.size(), 30u);
    EXPECT_EQ(std::count(set.begin(), set.end(), Pic::Icon), 0);
    std::sort(set.begin(), set.end());
    EXPECT_EQ(std::adjacent_find(set.begin(), set.end()), set.end());
}

TEST(PictureCacheFile, AFileForAnotherVersionPaintersOrScaleIsNotTaken) {
    const std::string bytes = assets::cacheFileBytes(key(), set());
    EXPECT_FALSE(taken(bytes, {"1.2.4", key().painters, kScale}));
    EXPECT_FALSE(taken(bytes, {key().version, "0123456789abcdee", kScale}));
    EXPECT_FALSE(taken(bytes, key(0.1000001)));
    // The pictures of another scale, with a header that says this one.
    EXPECT_FALSE(taken(assets::cacheFileBytes(key(), set(0.2))));
    EXPECT_TRUE(taken(assets::cacheFileBytes(key(0.2), set(0.2)), key(0.2)));
}

TEST(PictureCacheFile, ADamagedFileIsNeverTaken) {
    const std::string good = assets::cacheFileBytes(key(), set());
    ASSERT_TRUE(taken(good));
    const std::size_t header = 8 + 2 + 5 + 2 + 16 + 8 + 4 + 30 * 24 + 8;
    // A flipped byte anywhere: the magic, the version, the scale, the
    // count, a picture's id, width and checksum, the header's checksum, a
    // frame's header, a frame's pixels, the last byte.
    for (std::size_t at : {std::size_t{0}, std::size_t{9}, std::size_t{30}, std::size_t{37}, std::size_t{41},
                           std::size_t{45}, std::size_t{49}, std::size_t{61}, header - 1, header + 2, header + 40, good.size() / 2,
                           good.size() - 1}) {
        std::string bad = good;
        bad[at] = static_cast<char>(bad[at] ^ 0x10);
        EXPECT_FALSE(taken(bad)) << "byte " << at;
    }
    // Cut short anywhere, or with bytes after the last frame.
    for (std::size_t n : {std::size_t{0}, std::size_t{7}, std::size_t{20}, header - 4, header, header + 10,
                          good.size() - 1})
        EXPECT_FALSE(taken(good.substr(0, n))) << n << " bytes";
    EXPECT_FALSE(taken(good + '\0'));
}

TEST(PictureCacheFile, APictureOfTheWrongSizeIsNotTakenEvenWithAGoodChecksum) {
    std::vector<PackedPicture> pictures = set();
    // One picture a pixel wider, written consistently: the header and the
    // frame agree with each other but not with the scale.
    const Pic id = pictures[3].id;
    pictures[3] = assets::packPicture(
        id, patterned(id, assets::scaledWidth(id, kScale) + 1, assets::scaledHeight(id, kScale)));
    EXPECT_FALSE(taken(assets::cacheFileBytes(key(), pictures)));
    // A header that says the right size over the frame of another.
    pictures = set();
    pictures[3].frame = pictures[4].frame;
    EXPECT_FALSE(taken(assets::cacheFileBytes(key(), pictures)));
}

// The check of a frame that stays packed, a small piece at a time, takes
// exactly the frames that unpack whole: pictures of an odd number of
// pixels, and ones far larger than the pieces, whose pieces end inside a
// pixel or between the two of a checksum's step.
TEST(PictureCacheFile, AFrameCheckedPieceByPieceIsTakenExactlyWhenItUnpacks) {
    const auto packed = [](int w, int h) { return assets::packPicture(Pic::Imageback, patterned(Pic::Imageback, w, h)); };
    const auto withFrame = [](PackedPicture p, std::string frame) {
        p.frame = std::make_shared<const std::string>(std::move(frame));
        return p;
    };
    const PackedPicture big = packed(613, 401);
    const PackedPicture odd = packed(7, 3);
    const std::string& frame = *big.frame;
    PackedPicture otherSum = big;
    otherSum.checksum ^= 1;
    PackedPicture taller = big;
    taller.height += 1;
    const struct {
        const char* what;
        PackedPicture picture;
        bool taken;
    } cases[] = {
        {"a large picture", big, true},
        {"an odd number of pixels", odd, true},
        {"one pixel", packed(1, 1), true},
        {"another checksum", otherSum, false},
        {"another size", taller, false},
        {"the frame of another picture of its size",
         withFrame(big, *assets::packPicture(Pic::Img0, patterned(Pic::Img0, 613, 401)).frame), false},
        {"the frame of a picture of another size", withFrame(big, *odd.frame), false},
        {"a byte flipped in the middle", withFrame(big, [&] {
             std::string b = frame;
             b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x08);
             return b;
         }()), false},
        {"cut short", withFrame(big, frame.substr(0, frame.size() - 9)), false},
        {"a byte after the end", withFrame(big, frame + '\0'), false},
        {"empty", withFrame(big, ""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(assets::frameHoldsPicture(*c.picture.frame, c.picture), c.taken);
        EXPECT_EQ(assets::unpackPixels(c.picture).has_value(), c.taken);
    }
}

TEST(PictureCacheFile, NamesTellVersionPaintersAndScaleApart) {
    EXPECT_EQ(assets::cacheFileName({"1.0.0", "abc", 1.5}), "pictures-1.0.0-abc-x1.500000.cache");
    EXPECT_NE(assets::cacheFileName(key(1.198801)), assets::cacheFileName(key(1.198802)));
    EXPECT_EQ(assets::cacheFileName({"1/../x", "a b", 2}), "pictures-1_.._x-a_b-x2.000000.cache");
}

}  // namespace
