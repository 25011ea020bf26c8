// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using gametest::Game;

// Each shape as it spawns, drawn from its visible blocks, and its picture.
const struct {
    // The code the layouts are looked up by; layOut stores it in the Shape of all five blocks.
    int code;
    // Index into the scene's b pictures, which is not always the code divided by ten: code 40 has
    // 5 and code 50 has 4.
    int picture;
    // Rows from the top, parted by slashes; a digit is the number of the block there and a dot an
    // empty place.
    const char* drawing;
    // Visible blocks only. A piece always has five, so code 30 counts 3 while blocks 1 and 5 are
    // hidden.
    int blocks;
} Shapes[] = {
    {10, 1, "1 2 3 4 5", 5},
    {20, 2, "1 . . . / 2 3 4 5", 5},
    {30, 3, "2 3 4", 3},
    {40, 5, "1 2 / 3 4", 4},
    {50, 4, "1", 1},
    {60, 6, ". 1 . / 2 3 4 / . 5 .", 5},
    {70, 7, "2 3 4 5 / 1 . . .", 5},
    {80, 8, "2 3", 2},
    {90, 9, "1 . / 2 3", 3},
    {100, 10, ". 4 / 2 3 / 1 . / 5 .", 5},
    {110, 11, "1 . / 2 3 / 4 .", 4},
    {0, 0, ". . . . 5 / . . . . . / 1 . . . . / . . 3 . .", 3},
};

// The catalogue holds each block's cell and its pixel position side by side, so a change to one
// must be made to the other.
TEST(Catalog, StartLayoutsAgreeWithTheIndexRuleAndLieInTheSpawnArea) {
    EXPECT_EQ(game::Catalog.size(), std::size(Shapes));
    for (const auto& shape : game::Catalog) {
        SCOPED_TRACE(shape.code);
        for (const game::BlockStart& b : shape.blocks) {
            EXPECT_EQ(b.left, game::leftOf(b.cell));
            EXPECT_EQ(b.top, game::topOf(b.cell));
            EXPECT_LE(game::rowOf(b.cell), 3);
            EXPECT_GE(game::columnOf(b.cell), 5);
            EXPECT_LE(game::columnOf(b.cell), 9);
        }
    }
    // A code that is not in the table gives a null pointer, not the nearest shape.
    EXPECT_EQ(game::findShape(45), nullptr);
}

TEST(LayOutShape, EveryShapeTakesItsStartLayoutPictureAndCode) {
    Game w;
    for (const auto& shape : Shapes) {
        SCOPED_TRACE(shape.code);
        // Leave the sprites somewhere else first, with stale fields.
        for (int k = 1; k <= 5; ++k) {
            // The sprites start with alternating visibility, so a layout that only shows blocks or
            // only hides them is caught.
            w.block(k).Image->setPosition(400, 500);
            w.block(k).Image->setVisible(k % 2 == 0);
            w.block(k).Cell = 999;
            w.block(k).Shape = 77;
        }
        w.layOut(shape.code);
        EXPECT_EQ(gametest::drawing(w), shape.drawing);
        EXPECT_EQ(static_cast<int>(w.visibleCells().size()), shape.blocks);
        const game::ShapeLayout* layout = game::findShape(shape.code);
        ASSERT_NE(layout, nullptr);
        for (int k = 1; k <= 5; ++k) {
            // Blocks are numbered from 1, the layout's array from 0.
            const game::BlockStart& start = layout->blocks[static_cast<std::size_t>(k - 1)];
            const game::PieceBlock& b = w.block(k);
            EXPECT_EQ(b.Shape, shape.code) << k;
            EXPECT_EQ(b.Cell, start.cell) << k;
            EXPECT_EQ(b.Image->visible(), start.visible) << k;
            EXPECT_EQ(b.Image->left(), start.left) << k;
            EXPECT_EQ(b.Image->top(), start.top) << k;
            EXPECT_EQ(b.Image->picture(), w.s().b[static_cast<std::size_t>(shape.picture)]->picture()) << k;
        }
        gametest::expectSpritesAgree(w);
    }
}

TEST(LayOutShape, DrawsOneKindPerBlockInOrderAndShowsItsPicture) {
    Game w;
    // Hidden blocks draw too: code 30 hides blocks 1 and 5.
    const long long before = w.random.draws();
    // One draw for each block in order. The 29 for block 3 is outside 1 to 4, so that block is
    // plain and keeps the shape's own picture, b[3].
    w.layOut(30, {4, 1, 29, 2, 3});
    EXPECT_EQ(w.random.draws() - before, 5);
    const scene::Scene& s = w.s();
    const struct {
        int kind;
        ui::Picture picture;
    } expected[] = {{4, s.IMGHV->picture()},
                    {1, s.ImgS->picture()},
                    {0, s.b[3]->picture()},
                    {2, s.ImgC->picture()},
                    {3, s.ImgB->picture()}};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(w.block(k).Kind, expected[k - 1].kind) << k;
        EXPECT_EQ(w.block(k).Image->picture(), expected[k - 1].picture) << k;
    }
}

TEST(LayOutShape, CloudBonusBlocksKeepTheirPictureWhateverTheyDraw) {
    Game w;
    // Every draw is a special kind, so any block that took its kind's picture would differ from
    // b[0]. The kind itself is still stored.
    w.layOut(0, {1, 2, 3, 4, 4});
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(w.block(k).Image->picture(), w.s().b[0]->picture()) << k;
        EXPECT_NE(w.block(k).Kind, 0) << k;
    }
}

TEST(KindLottery, OnlyOneToFourAreSpecial) {
    scene::ScriptedRandom r;
    // The script gives its values back in the order pushed, so call d of the second loop draws d:
    // 1 to 4 come back unchanged, 0 and 5 to 29 as 0.
    for (int d = 0; d < 30; ++d) r.push(d);
    for (int d = 0; d < 30; ++d) EXPECT_EQ(game::drawKind(r), d >= 1 && d <= 4 ? d : 0) << d;
}

TEST(NextPieceSprites, MirrorTheLayoutAtTwiceTheScale) {
    Game w;
    for (const auto& shape : Shapes) {
        SCOPED_TRACE(shape.code);
        w.layOut(shape.code);
        game::setNextPieceSprites(w.s(), w.g());
        for (int k = 1; k <= 5; ++k) {
            const ui::Image& next = *w.s().s[static_cast<std::size_t>(k)];
            EXPECT_EQ(next.visible(), w.block(k).Image->visible()) << k;
            // A column is 20 pixels wide on the board and 40 here. Column 5 has left 100 on the
            // board, and 2 * 100 - 150 puts it at 50.
            EXPECT_EQ(next.left(), 2 * w.block(k).Image->left() - 150) << k;
            EXPECT_EQ(next.top(), 2 * w.block(k).Image->top() + 45) << k;
            EXPECT_EQ(next.picture(), w.s().Imgsmallblock->picture()) << k;
        }
    }
    // The same rule checked against fixed numbers: the flat bar's lefts of 100 to 180 become 50 to
    // 210.
    w.layOut(10);
    game::setNextPieceSprites(w.s(), w.g());
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(w.s().s[static_cast<std::size_t>(k)]->left(), 50 + 40 * (k - 1));
        EXPECT_EQ(w.s().s[static_cast<std::size_t>(k)]->top(), 45);
    }
}

}  // namespace
