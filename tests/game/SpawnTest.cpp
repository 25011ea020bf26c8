// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using gametest::Game;
using Cues = std::vector<std::string>;

TEST(Spawn, EveryGameOpensWithACloudBonusPiece) {
    Game w;
    const scene::Scene& s = w.s();
    for (int k = 1; k <= 5; ++k) s.s[static_cast<std::size_t>(k)]->setPosition(7, 7);
    w.s().TimerSpel->setInterval(51);
    w.random.push(9);  // no draw decides it: the opening piece is a cloud anyway
    w.random.push({0, 0, 0, 0, 0});
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.random.remaining(), 0u);
    EXPECT_EQ(w.cues(), Cues{"replay CloudWhoosh"});
    EXPECT_TRUE(s.imgcloudbonus->visible());
    EXPECT_EQ(w.g().NextShape, 50) << "a cloud-bonus spawn keeps the announced shape";
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.s[static_cast<std::size_t>(k)]->left(), 7);
    // Laid out at 10, 50 and 74, then one row down in the same tick.
    EXPECT_EQ(w.visibleCells(), (std::vector<int>{72, 96, 32}));
    EXPECT_EQ(w.block(1).Image->picture(), s.b[0]->picture());
    EXPECT_EQ(s.TimerSpel->interval(), 150) << "spawned at FallInterval, then capped for the cloud";
    EXPECT_TRUE(w.g().CloudBonus);
    EXPECT_FALSE(w.g().NeedNewPiece);
}

TEST(Spawn, TheCloudDrawDecidesWhenNoCloudIsDue) {
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        Game w;
        w.g().CloudBonus = false;
        w.random.push(d);
        if (d >= 2) w.random.push(0);  // next shape
        w.random.setFallback(0);
        game::GameContext c = w.ctx();
        game::SpawnPiece(c);
        EXPECT_EQ(w.g().CloudBonus, d < 2);
        EXPECT_EQ(w.block(1).Shape, d < 2 ? 0 : 50);
        EXPECT_EQ(w.g().NextShape, d < 2 ? 50 : 10);
    }
}

TEST(Spawn, AnOrdinarySpawnPlaysTheAnnouncedShapeAndDrawsTheNext) {
    Game w;
    w.g().CloudBonus = false;
    w.g().NextShape = 30;
    w.s().imgcloudbonus->show();
    w.s().TimerSpel->setInterval(51);
    w.g().FallInterval = 270;
    // Cloud draw, next shape 110, the kinds of the preview layout (all
    // special, thrown away), then the kinds of the piece in play.
    w.random.push({2, 10, 1, 2, 3, 4, 1, 0, 4, 0, 3, 0});
    game::GameContext c = w.ctx();
    game::SpawnPiece(c);
    EXPECT_EQ(w.random.remaining(), 0u);
    EXPECT_EQ(w.cues(), Cues{});
    EXPECT_FALSE(w.g().NeedNewPiece);
    EXPECT_EQ(w.s().TimerSpel->interval(), 270) << "the spawn ends a fast drop";
    EXPECT_FALSE(w.s().imgcloudbonus->visible());
    EXPECT_EQ(w.g().NextShape, 110);
    EXPECT_EQ(gametest::drawing(w), "2 3 4");
    const int kinds[] = {0, 4, 0, 3, 0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(w.block(k).Kind, kinds[k - 1]) << k;
        EXPECT_EQ(w.block(k).Shape, 30) << k;
    }
    EXPECT_EQ(w.block(2).Image->picture(), w.s().IMGHV->picture());
    EXPECT_EQ(w.block(3).Image->picture(), w.s().b[3]->picture());
    // The preview shows 110: blocks 1 .. 4.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(w.s().s[static_cast<std::size_t>(k)]->visible(), k <= 4) << k;
    EXPECT_EQ(w.s().s[1]->left(), 2 * 120 - 150);
    EXPECT_EQ(w.s().s[4]->top(), 2 * 40 + 45);
}

TEST(Spawn, AfterTheOpeningCloudComesTheSingleBlock) {
    Game w;
    w.random.push({5, 0, 0, 0, 0, 0});
    w.pushWanderDraws();
    w.tick();  // the cloud: blocks at 32, 72, 96
    for (int k = 1; k <= 5; ++k) w.block(k).Image->hide();  // as if all had gone
    w.pushWanderDraws();
    w.tick();  // no block left: the flags change over
    EXPECT_TRUE(w.g().NeedNewPiece);
    EXPECT_FALSE(w.g().CloudBonus);
    w.pushOrdinarySpawn(80);
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.block(1).Shape, 50);
    EXPECT_EQ(w.visibleCells(), std::vector<int>{28});
    EXPECT_EQ(w.block(1).Image->picture(), w.s().b[4]->picture());
    EXPECT_EQ(w.g().NextShape, 80);
    EXPECT_EQ(w.s().TimerSpel->interval(), 350);
}

TEST(Spawn, AfterAClearedRowTheNextPieceIsACloudWhateverTheDraw) {
    Game w;
    w.layOut(50);
    w.setWell({"OOOOO.OOOOOOOOOOOOOOOO"});
    w.offset(26, 0);  // the single block right above the gap
    w.pushWanderDraws();
    w.tick();  // falls into the gap
    w.pushWanderDraws();
    w.tick();  // locks and clears the row
    EXPECT_TRUE(w.g().CloudBonus);
    EXPECT_EQ(w.level(), 2);
    w.random.push({9, 0, 0, 0, 0, 0});
    w.pushWanderDraws();
    w.cues();
    w.tick();
    EXPECT_EQ(w.block(1).Shape, 0);
    EXPECT_EQ(w.cues(), Cues{"replay CloudWhoosh"});
}

}  // namespace
