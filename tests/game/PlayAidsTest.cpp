// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The play aids: the next piece's preview, the landing shadow, the starting
// level and the game-over beat with its statistics.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Autoplay.h"
#include "GameFixture.h"
#include "app/PlayAidSettings.h"
#include "game/LandingShadow.h"
#include "game/NextPiece.h"
#include "scene/ScreenStates.h"

namespace {

using game::cellAt;
using gametest::Game;
using namespace ui::vk;

// --- The next piece ---------------------------------------------------------

// Over whole games with the game's own generator and random keys, the
// piece each spawn brings is the one the plaque showed just before: its
// shape, its kinds block by block, the pictures, the layout, and whether it
// is a cloud-bonus piece.
TEST(Preview, AlwaysShowsThePieceThatSpawnsNext) {
    int spawns = 0, clouds = 0, special = 0;
    for (std::uint32_t seed : {1u, 42u, 2026u, 65535u, 900001u}) {
        SCOPED_TRACE(seed);
        gametest::Autoplay play(seed);
        play.g().Aids.preview = true;
        int spawnsOfSeed = 0;
        while (spawnsOfSeed < 2000) {
            play.startGame();
            ASSERT_TRUE(play.s().PanelNext->visible());
            while (!play.gameOver() && spawnsOfSeed < 2000) {
                const bool spawning = play.g().NeedNewPiece && play.s().TimerSpel->enabled();
                const std::optional<game::NextPiece> shown = game::nextPiece(play.g());
                std::array<ui::Picture, 6> pictures{};
                std::array<bool, 6> visible{};
                std::array<int, 6> left{}, top{};
                for (std::size_t k = 1; k <= 5; ++k) {
                    pictures[k] = play.s().n[k]->picture();
                    visible[k] = play.s().n[k]->visible();
                    left[k] = play.s().n[k]->left();
                    top[k] = play.s().n[k]->top();
                }
                const bool cloudMarked = play.s().Labelnextcloud->visible();
                if (!play.step() || !spawning) continue;
                ++spawnsOfSeed;
                ASSERT_TRUE(shown);
                const game::GameState& g = play.g();
                ASSERT_EQ(g.FallingPiece[2].Shape, shown->code) << "spawn " << spawnsOfSeed;
                EXPECT_EQ(shown->cloud, shown->code == game::CloudShape);
                EXPECT_EQ(cloudMarked, shown->cloud);
                clouds += shown->cloud;
                int dx = 0, dy = 0;
                bool first = true;
                for (std::size_t k = 1; k <= 5; ++k) {
                    const game::PieceBlock& b = g.FallingPiece[k];
                    EXPECT_EQ(b.Kind, shown->kinds[k - 1]) << "block " << k;
                    special += b.Kind != game::KindPlain && b.Image->visible();
                    // A cloud drop may have gone already in its spawn tick.
                    if (shown->cloud) continue;
                    ASSERT_EQ(visible[k], b.Image->visible()) << "block " << k;
                    if (!b.Image->visible()) continue;
                    EXPECT_EQ(pictures[k], b.Image->picture()) << "block " << k;
                    // The same layout, wherever the plaque holds it.
                    if (first) {
                        dx = b.Image->left() - left[k];
                        dy = b.Image->top() - top[k];
                        first = false;
                    }
                    EXPECT_EQ(b.Image->left() - left[k], dx) << "block " << k;
                    EXPECT_EQ(b.Image->top() - top[k], dy) << "block " << k;
                }
                if (::testing::Test::HasFailure()) return;
            }
        }
        spawns += spawnsOfSeed;
    }
    EXPECT_EQ(spawns, 10000);
    EXPECT_GT(clouds, 1000) << "clouds come by the draw and after rows";
    EXPECT_GT(special, 1000);
}

TEST(Preview, OpensOnTheCloudAndDrawsNothingBehindTheTitleMenu) {
    apptest::GameWindow w{1920, 1080, false};
    w.g().Aids.preview = true;
    w.app.start(w.form());
    EXPECT_EQ(w.random.draws(), 0) << "the bare board behind the menu draws nothing";
    EXPECT_FALSE(game::nextPiece(w.g()));
    w.random.setFallback(8);
    w.key(F1);
    const std::optional<game::NextPiece> next = game::nextPiece(w.g());
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->cloud) << "every game opens with a cloud-bonus piece";
    EXPECT_TRUE(w.s().PanelNext->visible());
    EXPECT_TRUE(w.s().Labelnextcloud->visible());
    for (std::size_t k : {1u, 3u, 5u}) EXPECT_EQ(w.s().n[k]->picture(), w.s().b[0]->picture());
}

TEST(Preview, OffLeavesThePlaqueHidden) {
    apptest::GameWindow w;
    w.random.setFallback(8);
    w.key(F1);
    w.advance(2000);
    EXPECT_FALSE(w.s().PanelNext->visible());
    EXPECT_FALSE(game::nextPiece(w.g()));
}

// --- Where the piece will land ----------------------------------------------

// A heap of random height with every kind of block but the wanderer, below
// row 12 so that no piece locks in the top row.
void randomHeap(Game& w, std::mt19937& rng) {
    for (int row = 12; row < game::Rows; ++row) {
        const unsigned density = 2 + (static_cast<unsigned>(row) - 12) / 3;
        for (int column = 0; column < game::Columns; ++column)
            if (rng() % 8 < density) w.put(cellAt(row, column), static_cast<int>(rng() % 4));
    }
}

// Drops the piece with the down arrow until it locks (or, a cloud, until its
// last drop has gone), the wandering blocks staying. Returns, per block, the
// cell it locked in, or the cell the cloud drop ate or vanished in.
std::array<int, 6> dropAndSee(Game& w) {
    std::array<int, 6> seen{};
    const bool cloud = w.g().CloudBonus;
    if (!cloud) w.press(Down);
    for (int t = 0; t < 60 && !w.g().NeedNewPiece; ++t) {
        std::array<int, 6> before{};
        std::array<bool, 6> shown{};
        for (std::size_t k = 1; k <= 5; ++k) {
            before[k] = w.block(static_cast<int>(k)).Cell;
            shown[k] = w.block(static_cast<int>(k)).Image->visible();
        }
        w.pushWanderDraws();
        w.tick();
        for (std::size_t k = 1; k <= 5; ++k) {
            if (!shown[k]) continue;
            if (!cloud && w.g().NeedNewPiece) seen[k] = before[k];
            if (cloud && !w.block(static_cast<int>(k)).Image->visible())
                seen[k] = game::rowOf(before[k]) == game::Rows - 1 ? before[k] : before[k] + game::Columns;
        }
    }
    EXPECT_TRUE(w.g().NeedNewPiece) << "the piece did not end";
    return seen;
}

void expectShadowOn(Game& w, const std::array<int, 6>& cells) {
    for (std::size_t k = 1; k <= 5; ++k) {
        const ui::Image& mark = *w.s().shadow[k];
        const int n = cells[k];
        const bool hidden = n == 0 || (!w.g().CloudBonus && w.occupied(n));
        EXPECT_EQ(mark.visible(), !hidden) << "mark " << k;
        if (!hidden) {
            EXPECT_EQ(mark.left(), game::leftOf(n)) << "mark " << k;
            EXPECT_EQ(mark.top(), game::topOf(n)) << "mark " << k;
        }
    }
}

// Every shape in every turn, shifted against both walls and between, over
// random heaps with special blocks: the shadow lies on the cells in which a
// fast drop then locks the piece.
TEST(Ghost, LiesWhereAFastDropLocksThePiece) {
    std::mt19937 rng(7);
    int cases = 0;
    for (const game::ShapeLayout& shape : game::Catalog) {
        if (shape.code == game::CloudShape) continue;
        for (int turns = 0; turns < 4; ++turns) {
            for (int shift : {-12, -3, 0, 4, 12}) {
                SCOPED_TRACE(testing::Message() << "code " << shape.code << ", " << turns << " turns, shift " << shift);
                Game w;
                w.g().Aids.ghost = true;
                w.s().TimerSpel->setInterval(w.g().FallInterval);  // a game runs
                randomHeap(w, rng);
                w.layOut(shape.code);
                w.offset(2, 0);  // room to turn
                for (int t = 0; t < turns; ++t) w.press(Up);
                for (int i = 0; i < std::abs(shift); ++i) w.press(shift < 0 ? Left : Right);
                // Laid out by hand, not by a spawn: the window has not yet
                // looked (every key above has it look).
                if (turns == 0 && shift == 0) game::showLandingShadow(w.s(), w.g());
                const std::array<int, 6> predicted = game::landingCells(w.g());
                expectShadowOn(w, predicted);
                const std::array<int, 6> locked = dropAndSee(w);
                EXPECT_EQ(predicted, locked);
                ++cases;
            }
        }
    }
    EXPECT_EQ(cases, 11 * 4 * 5);
}

// A wandering block that steps under the falling piece moves its shadow at
// once, and the piece then locks on it.
TEST(Ghost, FollowsAWanderingBlockUnderThePiece) {
    Game w;
    w.g().Aids.ghost = true;
    w.s().TimerSpel->setInterval(w.g().FallInterval);
    w.layOut(50);  // the single block, column 5
    const int wanderer = cellAt(20, 4);
    w.put(wanderer, game::KindWander);
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(game::landingCells(w.g())[1], cellAt(27, 5)) << "the column is free";
    EXPECT_EQ(w.s().shadow[1]->top(), game::topOf(cellAt(27, 5)));
    w.pushWanderDraws({{wanderer, 1}});  // a step right, under the piece
    w.tick();
    ASSERT_TRUE(w.occupied(wanderer + 1));
    EXPECT_EQ(game::landingCells(w.g())[1], cellAt(19, 5));
    EXPECT_EQ(w.s().shadow[1]->top(), game::topOf(cellAt(19, 5)));
    EXPECT_EQ(dropAndSee(w)[1], cellAt(19, 5));
}

// A cloud-bonus piece shifted over random heaps with every kind of block:
// each drop's mark lies on the block it then eats (a stone it cannot eat, a
// chequer whose row turns to stone, which the drops after it land on), or
// on the bottom-row cell where it vanishes.
TEST(Ghost, MarksWhatEachCloudDropEats) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        Game w;
        w.g().Aids.ghost = true;
        w.s().TimerSpel->setInterval(w.g().FallInterval);
        for (int row = 10; row < game::Rows; ++row)
            for (int column = 0; column < game::Columns; ++column)
                if (rng() % 6 == 0) w.put(cellAt(row, column), static_cast<int>(rng() % 5));
        w.layOut(game::CloudShape);
        const int shift = static_cast<int>(rng() % 17) - 5;
        for (int i = 0; i < std::abs(shift); ++i) w.press(shift < 0 ? Left : Right);
        if (shift == 0) game::showLandingShadow(w.s(), w.g());
        const std::array<int, 6> predicted = game::landingCells(w.g());
        expectShadowOn(w, predicted);
        for (std::size_t k : {1u, 3u, 5u}) EXPECT_NE(predicted[k], 0) << "drop " << k;
        EXPECT_EQ(predicted, dropAndSee(w));
    }
}

TEST(Ghost, OffOrWithoutAGameShowsNothing) {
    Game w;
    w.s().TimerSpel->setInterval(w.g().FallInterval);
    w.layOut(10);
    w.pushWanderDraws();
    w.tick();
    for (std::size_t k = 1; k <= 5; ++k) EXPECT_FALSE(w.s().shadow[k]->visible());
    w.g().Aids.ghost = true;
    w.pushWanderDraws();
    w.tick();
    EXPECT_TRUE(w.s().shadow[1]->visible());
    w.press(Escape);  // Quit: no game runs
    game::showLandingShadow(w.s(), w.g());
    for (std::size_t k = 1; k <= 5; ++k) EXPECT_FALSE(w.s().shadow[k]->visible()) << "mark " << k;
}

// The marks lie above the heap and beneath the piece, the score pop-up and
// its splat, drawn faintly.
TEST(Ghost, IsDrawnBetweenTheHeapAndThePiece) {
    apptest::GameWindow w;
    const auto& order = w.s().PanelSpel->paintOrder();
    const auto at = [&](const ui::Control* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
    for (std::size_t k = 1; k <= 5; ++k) {
        EXPECT_GT(at(w.s().shadow[k]), at(w.s().Image[616]));
        EXPECT_LT(at(w.s().shadow[k]), at(w.s().f[1]));
        EXPECT_LT(at(w.s().shadow[k]), at(w.s().VisaPoint));
        EXPECT_LT(at(w.s().shadow[k]), at(w.s().Imagesplat));
        EXPECT_EQ(w.s().shadow[k]->opacity(), scene::LandingMarkOpacity);
        EXPECT_FALSE(w.s().shadow[k]->opaque());
    }
    EXPECT_NEAR(scene::LandingMarkOpacity / 255.0, 0.35, 0.01);
}

// --- A starting level ---------------------------------------------------------

TEST(StartLevel, SetsTheLevelShownAndItsFallInterval) {
    const struct {
        const char* setting;
        int level, fallMs;
    } cases[] = {{nullptr, 1, 350}, {"1", 1, 350}, {"2", 2, 340}, {"20", 20, 160}, {"21", 1, 350}, {"0", 1, 350},
                 {"x", 1, 350}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "none");
        app::Settings settings;
        if (c.setting) settings.set(app::StartLevelKey, c.setting);
        apptest::GameWindow w{1920, 1080, true, settings};
        w.startEmptyGame();
        EXPECT_EQ(w.s().LevelText->caption(), std::to_string(c.level));
        EXPECT_EQ(w.g().FallInterval, c.fallMs);
        // The opening cloud, then the first ordinary piece at that speed.
        w.random.setFallback(0);
        w.advance(w.g().FallInterval);
        EXPECT_EQ(w.s().TimerSpel->interval(), std::min(c.fallMs, scene::timing::CloudBonusMs));
        EXPECT_EQ(game::startFallInterval(c.level), c.fallMs);
    }
    EXPECT_EQ(game::startFallInterval(32), scene::timing::FastestFallMs);
}

TEST(StartLevel, ScoresAndRanksAsAnyGameDoes) {
    Game w;
    w.setLevel(20);
    w.layOut(50);
    w.offset(27, 0);
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.score(), 23) << "level + 3 for the lock";
}

// --- The game-over beat and the statistics ------------------------------------

// One scripted game: the opening cloud eats a plain block and lands on two
// stones, the single block completes the bottom row, a second cloud falls
// through, and the bar of five spawns on a block and ends the game after
// 61 seconds of play.
struct ScriptedGame : Game {
    explicit ScriptedGame(bool beat) {
        g().Aids.gameOverBeat = beat;
        s().TimerSpel->setInterval(g().FallInterval);
        fillRow(27, {5});
        for (int column = 0; column < game::Columns; ++column)
            if (column != 5) cell(cellAt(27, column)).Kind = game::KindStone;
        put(cellAt(26, 5));  // the first cloud's drop 1 eats it
        random.push({0, 0, 0, 0, 0, 0});  // a cloud (it would be one anyway), plain blocks
        untilSpawnDue();
        pushOrdinarySpawn(10);
        untilSpawnDue();  // the single block falls and clears the bottom row
        random.push({5, 0, 0, 0, 0, 0});  // the cloud after the row
        untilSpawnDue();
        put(cellAt(1, 5));
        clock.advance(61000);
        pushOrdinarySpawn(20);
        pushWanderDraws();
        tick();  // the bar spawns on the block and locks in the top row
    }
    void untilSpawnDue() {
        for (int t = 0; t < 60; ++t) {
            pushWanderDraws();
            tick();
            if (g().NeedNewPiece) return;
        }
        ADD_FAILURE() << "no spawn due";
    }
};

TEST(GameOverBeat, HoldsTheFinalBoardWithItsStatisticsThenTheTable) {
    ScriptedGame w(true);
    ASSERT_FALSE(w.s().TimerSpel->enabled()) << "the game is over";
    const std::vector<std::string> atEnd = w.cues();
    EXPECT_NE(std::find(atEnd.begin(), atEnd.end(), "replay GameOverSting"), atEnd.end())
        << "the game-over cues play at the start of the beat";
    EXPECT_EQ(std::find(atEnd.begin(), atEnd.end(), "replay HighScoreSting"), atEnd.end());
    EXPECT_TRUE(w.s().TimerStartMusic->enabled());
    EXPECT_EQ(w.g().Stats.rowsCleared, 1);
    EXPECT_EQ(w.g().Stats.pieces, 4);
    EXPECT_EQ(w.g().Stats.blocksEaten, 1);
    EXPECT_TRUE(w.s().Labelgameover->visible());
    EXPECT_EQ(w.s().Labelgameover->caption(), "Game over");
    EXPECT_EQ(w.s().Labelgameover->font().face, w.s().Labelpause->font().face) << "the pause notice's letters";
    EXPECT_EQ(w.s().Labelgameover->font().height, w.s().Labelpause->font().height);
    EXPECT_TRUE(w.s().Labelgamestats->visible());
    EXPECT_EQ(w.s().Labelgamestats->caption(), "1 row \xB7 4 pieces \xB7 1 eaten \xB7 1:01");
    EXPECT_FALSE(w.s().HighPanel->visible());

    // No key is taken: not the name's Enter, not Start, not Quit.
    w.random.setFallback(0);
    for (int vk : {Return, F1, Escape, Left, P, F2}) w.key(vk);
    w.advance(1499);
    EXPECT_FALSE(w.form().closed());
    EXPECT_FALSE(w.s().HighPanel->visible());
    EXPECT_FALSE(w.s().PanelIntro->visible());
    w.cues();
    w.advance(1);
    EXPECT_TRUE(w.s().HighPanel->visible()) << "exactly 1.5 s after the game ended";
    EXPECT_FALSE(w.s().Labelgameover->visible());
    EXPECT_FALSE(w.s().Labelgamestats->visible());
    EXPECT_TRUE(scene::nameEntryPending(w.s()));
    EXPECT_EQ(w.form().focused(), w.s().Hightext);
    const std::vector<std::string> atTable = w.cues();
    EXPECT_EQ(std::count(atTable.begin(), atTable.end(), "replay HighScoreSting"), 1);
    // The level the game ended at, before the last piece's rows.
    EXPECT_EQ(w.main->highScores().FinalLevel, 2);
}

TEST(GameOverBeat, OffShowsTheTableAtOnce) {
    ScriptedGame w(false);
    EXPECT_TRUE(w.s().HighPanel->visible());
    EXPECT_FALSE(w.s().Labelgameover->visible());
    EXPECT_TRUE(scene::nameEntryPending(w.s()));
    EXPECT_EQ(w.main->highScores().FinalLevel, 2);
}

TEST(GameOverBeat, PausesAreNotPlayingTime) {
    apptest::GameWindow w;
    w.random.setFallback(8);  // empty rubble, no cloud by the draw
    w.key(F1);
    w.g().cell(28).Image->show();  // the single block after the opening cloud ends the game
    w.advance(1000);
    w.key(P);
    w.advance(60000);
    w.key(P);
    for (int i = 0; i < 400 && w.s().TimerSpel->enabled(); ++i) w.advance(50);
    ASSERT_FALSE(w.s().TimerSpel->enabled());
    EXPECT_GE(w.g().Stats.playedMs, 3000) << "the opening cloud's fall";
    EXPECT_LT(w.g().Stats.playedMs, 10000) << "the minute of pause left out";
}

// --- The settings ------------------------------------------------------------

TEST(PlayAidSettings, ReadAndWrittenAsOnAndOff) {
    app::Settings none;
    const game::PlayAids defaults = app::playAidsFrom(none);
    EXPECT_FALSE(defaults.preview);
    EXPECT_FALSE(defaults.ghost);
    EXPECT_EQ(defaults.startLevel, 1);
    EXPECT_TRUE(defaults.gameOverBeat) << "the beat is on unless turned off";

    app::Settings s;
    app::writePlayAids(s, {true, true, 12, false});
    EXPECT_EQ(s.get(app::PreviewKey), "on");
    EXPECT_EQ(s.get(app::GhostKey), "on");
    EXPECT_EQ(s.get(app::StartLevelKey), "12");
    EXPECT_EQ(s.get(app::GameOverBeatKey), "off");
    const game::PlayAids back = app::playAidsFrom(s);
    EXPECT_TRUE(back.preview && back.ghost && !back.gameOverBeat);
    EXPECT_EQ(back.startLevel, 12);

    apptest::GameWindow w{1920, 1080, true, s};
    EXPECT_TRUE(w.main->playAids().preview);
    EXPECT_EQ(w.main->playAids().startLevel, 12);
}

}  // namespace
