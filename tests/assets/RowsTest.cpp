// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Rows shared out among threads: each row painted exactly once, and a
// picture painted that way is the same every time.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "assets/PictureTable.h"
#include "assets/paint/Catalog.h"
#include "assets/paint/Rows.h"

namespace {

TEST(EachRow, CallsEveryRowOfTheRangeOnce) {
    struct Range {
        int y0, y1;
    };
    // Empty, too few rows to share, uneven shares, and a range not from 0.
    for (const Range r : {Range{0, 0}, Range{5, 5}, Range{0, 1}, Range{0, 31}, Range{0, 65}, Range{0, 1001},
                          Range{-40, 300}, Range{700, 1381}}) {
        std::vector<std::atomic<int>> calls(static_cast<std::size_t>(r.y1 - r.y0 + 1));
        std::atomic<int> outside{0};
        paint::eachRow(r.y0, r.y1, [&](int y) {
            if (y < r.y0 || y >= r.y1) ++outside;
            else ++calls[static_cast<std::size_t>(y - r.y0)];
        });
        EXPECT_EQ(outside.load(), 0) << r.y0 << " … " << r.y1;
        for (int y = r.y0; y < r.y1; ++y)
            EXPECT_EQ(calls[static_cast<std::size_t>(y - r.y0)].load(), 1) << "row " << y << " of " << r.y0 << " … " << r.y1;
    }
}

TEST(EachRow, WhatARowThrowsOnAnyThreadIsThrownToTheCaller) {
    // Rows 0 … 3 begin the shares of the calling thread and the helpers;
    // the others lie deep inside a share. A throw on a helper must not end
    // the program: a painter that runs out of memory gives up its picture.
    for (const int failing : {0, 1, 2, 3, 500, 999}) {
        EXPECT_THROW(paint::eachRow(0, 1000,
                                    [&](int y) {
                                        if (y == failing) throw std::runtime_error("out of paint");
                                    }),
                     std::runtime_error)
            << "row " << failing;
    }
}

TEST(EachRow, PicturesPaintedOnSeveralThreadsAreTheSameEveryTime) {
    for (const assets::Pic id : {assets::Pic::imghorror1, assets::Pic::imghorror4})
        for (const double s : {1.0, 1.5}) {
            const ui::Bitmap first = paint::paintPicture(id, s);
            EXPECT_TRUE(paint::paintPicture(id, s).pixels == first.pixels)
                << assets::pictureInfo(id).name << " at " << s;
        }
}

}  // namespace
