// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The window on the player's desktop: the scale and the logical size the
// layout sees, clicks on a scaled screen, the pause when the player looks
// away, F11 / Alt+Enter and the settings that keep the choice, and the
// mouse pointer during play.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "../support/TempFolder.h"
#include "../app/ScratchDirectory.h"
#include "GameWindow.h"
#include "scene/ScreenStates.h"

namespace {

using apptest::GameWindow;

// The player's picture setting: unset, the margins rule.
app::Settings picture(const char* word) {
    app::Settings s;
    // An empty word leaves the key out altogether, which is how a player who never chose looks.
    if (*word) s.set("picture", word);
    return s;
}

// Checks the scale chosen for a screen and picture setting, then that the layout gets the screen
// divided by it, while the framebuffer keeps the screen's real pixels.
TEST(WindowScale, TheLayoutSeesTheScreenDividedByTheScale) {
    struct Case {
        int w, h;
        const char* picture;
        double s;
        int logicalW, logicalH;
    };
    // Fill takes the largest scale at which 1280 x 768 units fit: 1080 / 768 = 1.40625, and 1920 /
    // 1.40625 = 1365 after cutting the fraction. Margins divides the height by 901 on the larger
    // screens: 1920 / (1080 / 901) = 1601. The three smallest screens get the fill scale although
    // nothing is set; 800 x 600 is bound by its width, 800 / 1280 = 0.625. An unknown word acts as
    // margins.
    const Case cases[] = {{1280, 720, "", 0.9375, 1365, 768},       {1366, 768, "", 1.0, 1366, 768},
                          {1920, 1080, "", 1080.0 / 901, 1601, 901}, {2560, 1440, "margins", 1440.0 / 901, 1601, 901},
                          {3440, 1440, "", 1440.0 / 901, 2152, 901}, {3840, 2160, "", 2160.0 / 901, 1601, 901},
                          {800, 600, "", 0.625, 1280, 960},          {1920, 1080, "fill", 1.40625, 1365, 768},
                          {2560, 1440, "actual", 1.0, 2560, 1440},   {3840, 2160, "actual", 1.0, 3840, 2160},
                          {1920, 1080, "sideways", 1080.0 / 901, 1601, 901}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " picture=" << c.picture);
        GameWindow w(c.w, c.h, true, picture(c.picture));
        EXPECT_NEAR(w.frontEnd.scale().s, c.s, 1e-12);
        EXPECT_EQ(w.form().width(), c.logicalW);
        EXPECT_EQ(w.form().height(), c.logicalH);
        EXPECT_EQ(w.app.framebuffer().width(), c.w) << "composed at the window's own pixels";
        EXPECT_EQ(w.app.framebuffer().height(), c.h);
        // The layout pass centres on the logical size (halving each operand).
        EXPECT_EQ(w.s().PanelIntro->left(), c.logicalW / 2 - 640);
        // With 901 units of height this is 450 - 384 = 66, the margin above the title picture;
        // with 768 it is 0.
        EXPECT_EQ(w.s().PanelIntro->top(), c.logicalH / 2 - 384);
        EXPECT_EQ(w.s().PanelSpel->left(), c.logicalW / 2 - 220);
    }
}

// The Start hot spot lies at 415, 134 in the title menu (450 x 80); Quit
// at 440, 334 (its picture's size). A click lands on the scene unit under
// the screen pixel: at each scale, the spot's first unit and the one just
// before it.
TEST(WindowScale, ClicksAtScaledPositionsReachTheHotSpots) {
    struct Case {
        int w, h;
        const char* picture;
        double s;
    };
    // One scale below 1 and two above it, since rounding errs differently when a unit is smaller
    // than a pixel and when it is larger.
    const Case cases[] = {{1280, 720, "margins", 0.9375}, {1920, 1080, "fill", 1.40625}, {2560, 1440, "fill", 1.875}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.s);
        // At scale 1.40625 unit 457 begins at 642.66, so its first pixel is 643, and 643 / 1.40625
        // = 457.2 falls back into unit 457. The 1e-9 keeps a product that should be whole, but
        // comes out a hair above, from being rounded up to the next pixel.
        const auto screen = [&](const ui::ScreenScale& sc, int x, int y) {
            // The screen pixel whose scene unit is (x, y): the first pixel
            // at or past the unit's left edge.
            return std::pair{sc.offsetX + static_cast<int>(std::ceil(x * sc.s - 1e-9)),
                             sc.offsetY + static_cast<int>(std::ceil(y * sc.s - 1e-9))};
        };
        {
            GameWindow w(c.w, c.h, true, picture(c.picture));
            ASSERT_NEAR(w.frontEnd.scale().s, c.s, 1e-12);
            const ui::Control& start = *w.s().ImageStart;
            // A control's position is relative to its panel, so the panel's own position is added
            // to get scene units.
            const int sx = w.s().PanelIntro->left() + start.left(), sy = w.s().PanelIntro->top() + start.top();
            const auto [inX, inY] = screen(w.frontEnd.scale(), sx, sy);
            // Five units down keeps the point well within the spot's height, so the one unit to
            // the left is all that takes it outside.
            const auto [beforeX, beforeY] = screen(w.frontEnd.scale(), sx - 1, sy + 5);
            w.move(inX + 3, inY + 3);
            EXPECT_EQ(w.frontEnd.cursor(), ui::Cursor::Hand);
            w.move(beforeX, beforeY);
            EXPECT_NE(w.frontEnd.cursor(), ui::Cursor::Hand) << "one unit left of the spot";
            // The miss comes first: it must leave the menu up, and the hit below needs that same
            // menu to start from.
            w.click(beforeX, beforeY);
            EXPECT_TRUE(scene::onTitleMenu(w.s()));
            for (int i = 0; i < 88; ++i) w.random.push(8);
            w.click(inX, inY);
            EXPECT_FALSE(scene::onTitleMenu(w.s())) << "the spot's top-left unit starts a game";
        }
        {
            // A new window, because the one above has left the title menu.
            GameWindow w(c.w, c.h, true, picture(c.picture));
            const ui::Control& quit = *w.s().ImageQuit;
            const auto [qx, qy] = screen(w.frontEnd.scale(), w.s().PanelIntro->left() + quit.left() + 5,
                                         w.s().PanelIntro->top() + quit.top() + 5);
            w.click(qx, qy);
            EXPECT_TRUE(w.form().closed()) << "Quit on the menu ends the program";
        }
    }
}

// The player's choice changes the scale at once, and is kept.
TEST(WindowScale, ThePictureSettingTakesEffectAtOnceAndIsKept) {
    testsupport::TempFolder folder{"nd-picture"};
    const auto file = folder / "settings.ini";
    {
        // The file does not exist yet, so this window starts with the default. The block ends it
        // before the second window reads what it kept.
        GameWindow w(1920, 1080, true, app::Settings::load(file));
        EXPECT_EQ(w.main->pictureScale(), ui::PictureScale::Margins) << "the default";
        EXPECT_EQ(w.form().width(), 1601);
        w.main->setPictureScale(ui::PictureScale::Fill);
        // No time is advanced after the setting changes: the new scale and layout have to be in
        // place when the call returns.
        EXPECT_EQ(w.form().width(), 1365);
        EXPECT_EQ(w.form().height(), 768);
        EXPECT_EQ(w.s().PanelIntro->left(), 42) << "the layout pass ran for the new size";
        // Compared exactly, which is sound here because 1080 / 768 = 1.40625 has an exact binary
        // form, unlike the scales over 901.
        EXPECT_EQ(w.frontEnd.scale().s, 1.40625);
    }
    GameWindow w(1920, 1080, true, app::Settings::load(file));
    EXPECT_EQ(w.main->pictureScale(), ui::PictureScale::Fill);
    EXPECT_EQ(w.form().width(), 1365);
}

// What item by item the pause when the player looks away may change.
struct Snapshot {
    bool paused, timerOn, menu, panel;
    int interval;
    // Compared by address, so two snapshots can be equal only if they were taken from the same
    // window.
    const ui::Control* focus;
    std::string name;
    int cell;
    // The defaulted comparison takes in each member, so a field added to the struct is checked
    // without further work.
    bool operator==(const Snapshot&) const = default;
};

// The values are matched to the members by position. The first four are all bool, so a swapped
// pair would still compile; keep the order of the declaration.
Snapshot snapshot(GameWindow& w) {
    return {scene::paused(w.s()),       w.s().TimerSpel->enabled(),  scene::onTitleMenu(w.s()),
            scene::highScoresShown(w.s()), w.s().TimerSpel->interval(), w.form().focused(),
            w.s().Hightext->text(),     w.g().block(1).Cell};
}

enum class State { Playing, FastDrop, Paused, Menu, HighScores, NameEntry };

// Brings a freshly started window, still on the title menu, into the given state through the keys
// a player would use; name entry alone is forced. Draws are fixed at 0 first so that each run gets
// the same game.
void reach(GameWindow& w, State s) {
    w.random.setFallback(0);
    if (s == State::Menu) return;
    if (s == State::HighScores) {
        w.key(ui::vk::F2);
        return;
    }
    w.startEmptyGame();
    w.advance(500);
    if (s == State::FastDrop) w.key(ui::vk::Down);
    if (s == State::Paused) w.key(ui::vk::P);
    if (s == State::NameEntry) {
        // Stops the game by hand before EndGame(), so no further tick can move a block. The score
        // is set through the caption on screen, and 450 points are enough to be asked for a name.
        w.s().TimerSpel->setEnabled(false);
        w.s().Point->setCaption("450");
        w.main->EndGame();
        // A failed ASSERT leaves this function only, not the test that called it.
        ASSERT_TRUE(scene::nameEntryPending(w.s()));
    }
}

// Each state is tried with both ways of looking away. The state before is copied, the one or two
// fields that may change are set in the copy, and the whole is compared, so an unexpected side
// effect shows as well.
TEST(AwayPause, FocusLossOrMinimisePausesARunningGameAsPDoesAndNothingElse) {
    const struct {
        State state;
        const char* name;
        bool pauses;
    } cases[] = {{State::Playing, "playing", true},      {State::FastDrop, "fast drop", true},
                 {State::Paused, "paused", false},       {State::Menu, "menu", false},
                 {State::HighScores, "high scores", false}, {State::NameEntry, "name entry", false}};
    for (const auto& c : cases)
        for (ui::Event::Type how : {ui::Event::Type::FocusLost, ui::Event::Type::Minimized}) {
            SCOPED_TRACE(testing::Message() << c.name << (how == ui::Event::Type::FocusLost ? ", focus lost" : ", minimised"));
            scoretest::ScratchDirectory dir;
            GameWindow w;
            reach(w, c.state);
            const Snapshot before = snapshot(w);
            // Empties the list of cues from the start and from reaching the state; what is found
            // below then belongs to the pause.
            w.cues();
            w.frontEnd.window(how);
            // Delivers the window event without moving the clock, so no timer tick can be mistaken
            // for an effect of the event.
            w.advance(0);
            EXPECT_TRUE(w.cues().empty()) << "the pause plays nothing, as P";
            Snapshot expected = before;
            if (c.pauses) {
                expected.paused = true;
                expected.timerOn = false;  // the interval stays: a fast drop goes on after P
            }
            EXPECT_EQ(snapshot(w), expected);
            // The rest is about resuming a game that this event paused; the other states have
            // nothing to resume.
            if (!c.pauses) continue;
            // The board is still, and stays paused when the player comes back.
            const int cell = w.g().block(1).Cell;
            w.advance(2000);
            w.frontEnd.window(how);  // a second loss changes nothing either
            w.advance(2000);
            EXPECT_EQ(w.g().block(1).Cell, cell);
            EXPECT_TRUE(scene::paused(w.s()));
            // One P has to be enough, although the focus was lost twice: the second loss must not
            // act as a toggle or pile up a second pause.
            w.key(ui::vk::P);
            EXPECT_FALSE(scene::paused(w.s()));
            EXPECT_TRUE(w.s().TimerSpel->enabled());
            EXPECT_EQ(w.s().TimerSpel->interval(), before.interval);
        }
}

// Gives each test its own settings file and lets it open window after window on it, as successive
// starts of the program would.
struct WindowMode : ::testing::Test {
    testsupport::TempFolder folder{"nd-window"};
    // Built from folder, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path file = folder / "settings.ini";
    std::unique_ptr<GameWindow> open(int w = 1920, int h = 1080) {
        return std::make_unique<GameWindow>(w, h, true, app::Settings::load(file));
    }
    // Reads the file as it stands on disk, past the program's own reader; a missing file gives an
    // empty string.
    std::string saved() {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(WindowMode, F11AndAltEnterSwitchAndTheChoiceIsKeptForTheNextStart) {
    {
        auto w = open(3840, 2160);
        EXPECT_TRUE(w->frontEnd.placement().fullscreen);
        w->cues();
        w->key(ui::vk::F11);
        const ui::WindowPlacement p = w->frontEnd.placement();
        EXPECT_FALSE(p.fullscreen);
        // 3600 x 2160 at scale 2160 / 901 gives 3600 / 2.397 = 1501 units across, and the panel
        // then lies at 750 - 640 = 110.
        EXPECT_EQ(p.windowW, 3600) << "first time: the scene at the largest scale that fits";
        EXPECT_EQ(p.windowH, 2160);
        EXPECT_EQ(w->form().width(), 1501) << "shown at 2160 / 901 with room for the edge ghosts";
        EXPECT_EQ(w->form().height(), 901);
        EXPECT_EQ(w->s().PanelIntro->left(), 110) << "the layout pass ran for the new size";
        EXPECT_EQ(w->s().PanelSpel->left(), 530);
        EXPECT_EQ(w->cues(), (std::vector<std::string>{"play TitleMusic"})) << "as every resize";
        // Checked while the window is still open: the key itself writes the choice, it does not
        // wait for the program to end.
        EXPECT_NE(saved().find("window=windowed"), std::string::npos) << saved();
        // The player drags the window larger: the layout follows, and the
        // size is kept when the program ends.
        w->frontEnd.resize(3000, 1700);
        // The resize arrives as an event, so it needs a round of the loop before the layout
        // follows: 3000 * 901 / 1700 = 1590 units.
        w->advance(0);
        EXPECT_EQ(w->form().width(), 1590);  // at 1700 / 901
        EXPECT_EQ(w->s().PanelIntro->left(), 795 - 640);
        // Stores the size the player dragged to, a step the test has to call itself; the next
        // start below depends on it.
        w->main->keepWindowPlacement();
    }
    EXPECT_NE(saved().find("window_width=3000"), std::string::npos) << saved();
    {
        auto w = open(3840, 2160);
        const ui::WindowPlacement p = w->frontEnd.placement();
        EXPECT_FALSE(p.fullscreen) << "the next start opens the window";
        EXPECT_EQ(p.windowW, 3000);
        EXPECT_EQ(p.windowH, 1700);
        EXPECT_EQ(w->form().width(), 1590);
        w->altKey(ui::vk::Return);
        EXPECT_TRUE(w->frontEnd.placement().fullscreen);
        EXPECT_EQ(w->form().width(), 1601);
        EXPECT_EQ(w->s().PanelIntro->left(), 160);
        // Going fullscreen must not overwrite the window's size, or this switch back would lose
        // the 3000 kept from the run before.
        w->altKey(ui::vk::Return);
        EXPECT_EQ(w->frontEnd.placement().windowW, 3000) << "back to the same window";
        // Ends the run in fullscreen. The placement is not kept by hand this time, so the start
        // below relies on what the key wrote.
        w->key(ui::vk::F11);
    }
    auto w = open(3840, 2160);
    EXPECT_TRUE(w->frontEnd.placement().fullscreen);
    EXPECT_EQ(w->form().width(), 1601);
}

// Both switches are made while a name is pending. The two cancel out, so the window ends
// fullscreen again, and the field must still hold its preset text until a plain Enter leaves it.
TEST_F(WindowMode, TheKeysWorkInTheNameFieldAndTypeNothing) {
    scoretest::ScratchDirectory dir;
    auto w = open();
    reach(*w, State::NameEntry);
    w->key(ui::vk::F11);
    w->altKey(ui::vk::Return);
    EXPECT_TRUE(w->frontEnd.placement().fullscreen);
    EXPECT_TRUE(scene::nameEntryPending(w->s())) << "Alt+Enter is not the Enter that leaves the field";
    EXPECT_EQ(w->s().Hightext->text(), "YourName");
    w->key(ui::vk::Return);
    EXPECT_FALSE(scene::nameEntryPending(w->s()));
}

TEST_F(WindowMode, ASettingsFileThatDoesNotReadStartsFullscreen) {
    {
        // The block closes the stream, so the text is on disk before open() reads it.
        std::ofstream out(file);
        out << "window=sideways\nwindow_width=-5\nwindow_height=banana\n";
    }
    auto w = open();
    EXPECT_TRUE(w->frontEnd.placement().fullscreen);
    w->key(ui::vk::F11);
    // The same size as with nothing kept: 1800 x 1080 has the shape of the 3600 x 2160 window on
    // the larger screen.
    EXPECT_EQ(w->frontEnd.placement().windowW, 1800) << "bad sizes are ignored";
    EXPECT_EQ(w->frontEnd.placement().windowH, 1080);
}

// A window kept on a large screen is opened on a smaller one: both sides are cut to the screen,
// and the choice of a window over fullscreen still stands.
TEST_F(WindowMode, AKeptWindowLargerThanTheScreenIsMadeToFit) {
    {
        std::ofstream out(file);
        out << "window=windowed\nwindow_width=3000\nwindow_height=1700\n";
    }
    auto w = open(1920, 1080);
    EXPECT_FALSE(w->frontEnd.placement().fullscreen);
    EXPECT_EQ(w->frontEnd.placement().windowW, 1920);
    EXPECT_EQ(w->frontEnd.placement().windowH, 1080);
    EXPECT_EQ(w->form().width(), 1601);
}

TEST_F(WindowMode, AKeptWindowSmallerThanTheSmallestIsRaisedToIt) {
    // The smallest window is 640 x 384, half the scene each way, and each side is raised on its
    // own: a width of 639 becomes 640 while the height of 600 stays as it was.
    const struct {
        const char* kept;
        int w, h;
    } cases[] = {
        {"window_width=1\nwindow_height=1\n", 640, 384},
        {"window_width=1000\nwindow_height=100\n", 1000, 384},
        {"window_width=639\nwindow_height=600\n", 640, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        {
            // Opening the stream empties the file, so nothing from the case before remains in it.
            std::ofstream out(file);
            out << "window=windowed\n" << c.kept;
        }
        auto w = open(1920, 1080);
        EXPECT_FALSE(w->frontEnd.placement().fullscreen);
        EXPECT_EQ(w->frontEnd.placement().windowW, c.w);
        EXPECT_EQ(w->frontEnd.placement().windowH, c.h);
    }
}

TEST(Pointer, HidesAfterTwoSecondsStillDuringPlayOnly) {
    scoretest::ScratchDirectory dir;
    GameWindow w;
    w.random.setFallback(0);
    w.advance(5000);
    EXPECT_TRUE(w.frontEnd.pointerVisible()) << "the menu keeps its pointer";
    w.startEmptyGame();
    // The time without motion has been running since the menu, 5 s by now, so the pointer goes as
    // soon as play begins and not 2 s later.
    EXPECT_FALSE(w.frontEnd.pointerVisible()) << "no motion for over 2 s when the game starts";
    w.move(100, 100);
    EXPECT_TRUE(w.frontEnd.pointerVisible()) << "the first motion shows it";
    // The limit is tested on both sides: still visible at 1999 ms, hidden at 2000.
    w.advance(1999);
    EXPECT_TRUE(w.frontEnd.pointerVisible());
    w.advance(1);
    EXPECT_FALSE(w.frontEnd.pointerVisible());
    w.key(ui::vk::P);
    // A single pixel counts as motion and starts the two seconds again, here with the game paused.
    w.move(101, 100);
    w.advance(2000);
    EXPECT_FALSE(w.frontEnd.pointerVisible()) << "paused, the game is still on the screen";
    w.key(ui::vk::P);
    w.key(ui::vk::Escape);
    EXPECT_TRUE(w.frontEnd.pointerVisible()) << "back on the menu it shows at once";
    w.advance(5000);
    EXPECT_TRUE(w.frontEnd.pointerVisible());
    // Over the high-score panel at game over.
    w.startEmptyGame();
    EXPECT_FALSE(w.frontEnd.pointerVisible());
    w.s().TimerSpel->setEnabled(false);
    w.main->EndGame();
    // EndGame() is called outside the loop, so one round without any time passing lets the pointer
    // follow the new state.
    w.advance(0);
    EXPECT_TRUE(w.frontEnd.pointerVisible());
    w.advance(5000);
    EXPECT_TRUE(w.frontEnd.pointerVisible());
}

}  // namespace
