// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Pictures that keep which pixels are see-through in one byte a pixel get
// the very pixels they got from a float mask of the same.

#include <gtest/gtest.h>

#include "assets/paint/Finish.h"
#include "assets/paint/Shapes.h"

namespace {

using paint::Color;
using paint::Flags;
using paint::Image;
using paint::Mask;
using paint::Vec2;

TEST(OpenFlags, ClearedWhereAShapeCoversAtLeastHalfAPixel) {
    // Soft-edged shapes at the scales the pictures are painted at: the
    // flags cleared are exactly the pixels whose coverage reaches one half.
    for (const double s : {1.0, 1.2, 1.6, 2.4}) {
        Mask cover = Mask::scaled(40, 30, s);
        Flags open = Flags::scaled(40, 30, s, 1);
        const auto circle = [](Vec2 p) { return paint::sdCircle(p, {14.3f, 12.7f}, 7.6f); };
        const auto bar = [](Vec2 p) { return paint::sdSegment(p, {3, 25}, {37, 21.5f}, 1.3f); };
        paint::maskShape(cover, {0, 0, 40, 30}, circle);
        paint::maskShape(cover, {0, 0, 40, 30}, bar);
        paint::clearCovered(open, {0, 0, 40, 30}, circle);
        paint::clearCovered(open, {0, 0, 40, 30}, bar);
        int partly = 0;
        for (int y = 0; y < cover.height(); ++y)
            for (int x = 0; x < cover.width(); ++x) {
                ASSERT_EQ(open.at(x, y) == 0, cover.at(x, y) >= 0.5f) << s << " at " << x << ", " << y;
                partly += cover.at(x, y) > 0.0f && cover.at(x, y) < 1.0f;
            }
        EXPECT_GT(partly, 20) << "the edges are soft, so the half matters, at " << s;
    }
}

TEST(OpenFlags, KeyTheOpenPixelsAsTheSolidMaskKeysTheRest) {
    // Open pixels take the key; the others are the picture, moved off the
    // key where they would round to it, as finishKeyed does with the
    // solid mask 1 - open.
    const Color colours[] = {{}, {0.5f, 0.2f, 0.1f}, {1, 1, 1}, {0.001f, 0.0f, 0.002f}, {0.3f, 0.3f, 0.3f}};
    Image img(5, 4);
    Flags open(5, 4);
    Mask solid(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            img.at(x, y) = colours[(x + y) % 5];
            open.at(x, y) = (x * 3 + y) % 2;
            solid.at(x, y) = 1.0f - static_cast<float>(open.at(x, y));
        }
    for (const ui::Rgb key : {ui::rgb(0, 0, 0), ui::rgb(255, 255, 255)}) {
        const ui::Bitmap flagged = paint::finishKeyedOpen(Image(img), Flags(open), key);
        const ui::Bitmap masked = paint::finishKeyed(Image(img), solid, key);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(flagged.at(x, y), masked.at(x, y)) << x << ", " << y;
                EXPECT_EQ(flagged.at(x, y) == key, open.at(x, y) == 1) << x << ", " << y;
            }
    }
}

}  // namespace
