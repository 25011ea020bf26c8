// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/Wandering.h"

namespace {

using gametest::Game;

struct Wander : Game {
    void run(const std::map<int, int>& draws) {
        pushWanderDraws(draws);
        const long long before = random.draws();
        game::GameContext c = ctx();
        game::wanderBlocks(c);
        EXPECT_EQ(random.draws() - before, 615) << "one draw per visited cell";
        EXPECT_EQ(random.remaining(), 0u);
    }
    std::vector<int> wanderers() {
        std::vector<int> at;
        for (int n = 1; n <= game::Cells; ++n)
            if (occupied(n) && cell(n).Kind == game::KindWander) at.push_back(n);
        return at;
    }
};

TEST(Wandering, StepsByTheDrawOfItsCell) {
    const struct {
        int from;
        int draw;
        int to;
    } cases[] = {
        {300, 0, 300}, {300, 1, 301}, {300, 2, 299}, {300, 3, 300}, {300, 4, 300},
        {23, 2, 23},    // first column: never left
        {44, 1, 44},    // last column: never right
        {1, 2, 1},      {22, 1, 22},
        {594, 1, 594},  // 594 is the end of row 26
        {615, 1, 616},  // into the corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        SCOPED_TRACE(c.draw);
        Wander w;
        w.put(c.from, game::KindWander);
        const ui::Picture look = w.cell(c.from).Image->picture();
        w.run({{c.from, c.draw}});
        EXPECT_EQ(w.wanderers(), std::vector<int>{c.to});
        EXPECT_EQ(w.cell(c.to).Image->picture(), look);
        if (c.to != c.from) {
            EXPECT_FALSE(w.occupied(c.from));
            EXPECT_EQ(w.cell(c.from).Kind, 0);
        }
    }
}

TEST(Wandering, ARightStepTravelsOnInTheSameTickALeftStepDoesNot) {
    Wander w;
    w.put(100, game::KindWander);
    w.put(200, game::KindWander);
    w.put(300, game::KindWander);
    // 100 travels three cells right, then its draw at 103 takes it back to
    // 102, which has been visited already; 200 steps left once.
    w.run({{100, 1}, {101, 1}, {102, 1}, {103, 2}, {200, 2}, {199, 2}, {300, 1}, {301, 1}, {302, 0}, {303, 1}});
    EXPECT_EQ(w.wanderers(), (std::vector<int>{102, 199, 302}));
}

TEST(Wandering, BoxedInBlocksAndOtherKindsStay) {
    Wander w;
    w.put(300, game::KindWander);
    w.put(299);
    w.put(301, game::KindStone);
    w.put(400, game::KindBall);
    w.put(402, game::KindPlain);
    w.run({{300, 1}, {400, 1}, {402, 2}});
    EXPECT_EQ(w.wanderers(), std::vector<int>{300});
    w.run({{300, 2}});
    EXPECT_EQ(w.wanderers(), std::vector<int>{300});
    EXPECT_TRUE(w.occupied(400));
    EXPECT_TRUE(w.occupied(402));
    EXPECT_FALSE(w.occupied(401));
}

TEST(Wandering, TheBottomRightCellIsNeverVisited) {
    Wander w;
    w.put(616, game::KindWander);
    for (int d = 0; d < 5; ++d) w.run({{615, d}});
    EXPECT_EQ(w.wanderers(), std::vector<int>{616});
}

TEST(Wandering, AnEmptiedCellWithAStaleKindDoesNotWander) {
    Wander w;
    w.cell(300).Kind = game::KindWander;  // hidden: not a block
    w.run({{300, 1}});
    EXPECT_FALSE(w.occupied(301));
}

TEST(Wandering, StepsUnderAFallingPieceAndTheLockTakesTheCellOver) {
    Wander w;
    w.layOut(50, {3, 0, 0, 0, 0});  // a ball
    w.offset(27, 0);                // block 1 in cell 600, in the bottom row
    w.setWell({"....W................."});
    w.pushWanderDraws({{599, 1}});  // the wanderer's cell draws a step right
    w.tick();  // the lock comes first, then the wanderer tries to step: 600 is now occupied
    EXPECT_EQ(w.well(1), gametest::Rows{"....WB................"});

    Wander v;
    v.layOut(50, {3, 0, 0, 0, 0});
    v.offset(25, 0);  // block 1 in cell 556, row 25
    v.put(555, game::KindWander);
    v.pushWanderDraws({{555, 1}, {578, 0}});
    v.tick();  // the piece falls to 578; the wanderer steps into 556 above it
    EXPECT_EQ(v.wanderers(), std::vector<int>{556});
    v.put(577, game::KindWander);  // beside the piece
    v.pushWanderDraws({{577, 1}});
    v.tick();  // the piece falls to 600; the wanderer steps into 578 behind it
    EXPECT_EQ(v.block(1).Cell, 600);
    v.cell(600).Image->show();  // a wanderer stepped under the sprite
    v.cell(600).Kind = game::KindWander;
    v.pushWanderDraws();
    v.tick();  // the bottom row: locks over it
    EXPECT_EQ(v.cell(600).Kind, game::KindBall);
    EXPECT_EQ(v.cell(600).Image->picture(), v.s().ImgB->picture());
}

}  // namespace
