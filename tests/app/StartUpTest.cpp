// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameWindow.h"
#include "app/GameSound.h"
#include "ui/Colors.h"

namespace {

using apptest::GameWindow;

// A window made with the default arguments has already been through start-up, so the checks
// describe the state a player first sees, before any time has passed.
TEST(StartUp, ShowsTheTitleMenuOnABlackMaximisedWindow) {
    GameWindow w;
    EXPECT_EQ(w.form().caption(), "Nightdropper");
    EXPECT_EQ(w.frontEnd.settings().title, "Nightdropper");
    EXPECT_EQ(w.frontEnd.settings().bounds, (ui::Rect{291, 212, 961, 623}));
    // The form has the size of the whole screen, not the 961 x 623 of the stored bounds: the
    // maximising has already happened.
    EXPECT_EQ(w.form().width(), 1920);
    EXPECT_EQ(w.form().height(), 1080);
    EXPECT_EQ(w.form().color(), ui::color::Black);
    EXPECT_TRUE(w.s().PanelIntro->visible());
    EXPECT_FALSE(w.s().HighPanel->visible());
    EXPECT_FALSE(w.s().PanelFakta->visible());
    EXPECT_TRUE(w.audio.loaded);

    const struct {
        ui::Timer* timer;
        bool enabled;
        int interval;
    } timers[] = {{w.s().TimerSpel, false, 1000}, {w.s().TimerScore, false, 100}, {w.s().TimerHigh, true, 200},
                  {w.s().TimerCool, true, 100},   {w.s().TimerStartMusic, false, 5000}, {w.s().Timersnd, true, 500}};
    for (const auto& t : timers) {
        EXPECT_EQ(t.timer->enabled(), t.enabled) << t.timer->name();
        EXPECT_EQ(t.timer->interval(), t.interval) << t.timer->name();
    }
    for (int n = 1; n <= game::Cells; ++n) ASSERT_FALSE(w.occupied(n)) << n;
    EXPECT_EQ(w.s().Point->caption(), "0");
    EXPECT_EQ(w.s().LevelText->caption(), "1");
    EXPECT_EQ(w.s().VisaPoint->top(), -40);
    EXPECT_EQ(w.s().VisaPoint->font().size(), 20);
    // The stored size reaches the layout before activation, silently; the
    // maximising plays the title music once.
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"play TitleMusic"}));
    EXPECT_EQ(w.random.draws(), 0) << "no rubble behind the title menu";
}

// The board reaches its sprites through its own pointers, so the test compares those with the
// scene's controls; a wrong link would move or show the wrong picture.
TEST(StartUp, WiresTheSpritesIntoTheBoard) {
    GameWindow w;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(w.g().block(k).Image, w.s().f[static_cast<std::size_t>(k)]);
        EXPECT_TRUE(w.s().f[static_cast<std::size_t>(k)]->transparent());
    }
    // Cells are numbered from 1, row by row, 22 to a row and 20 units apart: left is (n - 1) % 22
    // * 20 and top is (n - 1) / 22 * 20. For 529 that is 528 / 22 = 24 rows down with nothing left
    // over, so 0, 480. The samples take both ends of a row, where a miscounted row would show.
    const struct {
        int n, left, top;
    } cells[] = {{1, 0, 0}, {22, 420, 0}, {23, 0, 20}, {529, 0, 480}, {595, 0, 540}, {616, 420, 540}};
    for (const auto& c : cells) {
        ui::Image* sprite = w.g().cell(c.n).Image;
        EXPECT_EQ(sprite->name(), "Image" + std::to_string(c.n));
        EXPECT_EQ(sprite->left(), c.left) << c.n;
        EXPECT_EQ(sprite->top(), c.top) << c.n;
        EXPECT_EQ(sprite->picture(), w.s().b[1]->picture());
        EXPECT_TRUE(sprite->transparent());
    }
}

TEST(StartUp, TheTitleMenuIsShownBeforeTheSoundsAreRead) {
    GameWindow w{1920, 1080, false};
    // Stays -1 if the hook never runs, which then fails the pixel check below; the empty list of
    // cues alone could not tell that case from a silent start.
    long long shownBeforeRead = -1;
    std::vector<std::string> cuesBeforeRead;
    w.audio.beforeLoad = [&] {
        shownBeforeRead = w.frontEnd.presentedPixels();
        cuesBeforeRead = w.audio.log;
        EXPECT_EQ(w.form().width(), 1920) << "already maximised";
        EXPECT_TRUE(w.s().PanelIntro->visible());
    };
    // The window was made with false, so start-up runs here, after the hook is in place.
    w.app.start(w.form());
    EXPECT_GE(shownBeforeRead, 1920LL * 1080) << "a whole frame of the title menu was on the screen";
    EXPECT_TRUE(cuesBeforeRead.empty()) << "no sound before the library is read";
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"play TitleMusic"}));
}

// Holds a window that has not been started, so that a test can choose the failure before start-up
// meets it. The messages shown are collected in order, which lets a test prove that there was
// exactly one.
struct FatalSound : ::testing::Test {
    GameWindow w{1920, 1080, false};
    std::vector<std::string> shown;
    void SetUp() override {
        w.app.onMessageShown = [this](const std::string& t) { shown.push_back(t); };
    }
};

TEST_F(FatalSound, UnreadableLibraryShowsOneMessageAndEnds) {
    w.audio.failLoad = true;
    // The key has to be queued before start(): the message box comes up inside that call and waits
    // there for an answer.
    w.keyLater(ui::vk::Return, 2000);  // the player reads it for two seconds
    w.app.start(w.form());
    EXPECT_EQ(shown, (std::vector<std::string>{"SFX-error. Reinstall!"}));
    EXPECT_TRUE(w.form().closed());
    EXPECT_TRUE(w.cues().empty());
    EXPECT_EQ(w.main->exitStatus(), 1) << "the program ends with a failure";
}

// The library reads well here and fails one stage later; the player gets the same message and exit
// status. Escape dismisses the box just as Return does.
TEST_F(FatalSound, LibraryThatCannotBeAttachedEndsTheSameWay) {
    w.audio.failAttach = true;
    w.keyLater(ui::vk::Escape, 500);
    w.app.start(w.form());
    EXPECT_EQ(shown, (std::vector<std::string>{"SFX-error. Reinstall!"}));
    EXPECT_TRUE(w.form().closed());
    EXPECT_EQ(w.main->exitStatus(), 1);
}

TEST_F(FatalSound, TitleMusicThatCannotPlayEndsAtTheFirstTick) {
    w.app.start(w.form());
    // Set after start(), so the start-up's own play succeeds and the first to fail is the
    // keep-alive's, 100 ms later.
    w.audio.failPlay = true;
    w.keyLater(ui::vk::Return, 1000);
    // The tick at 100 ms opens the box, which waits for the Return due at 1000. TimerCool would be
    // due again several times meanwhile, so the single message shows that it does not raise a
    // second box behind the first.
    w.advance(100);
    EXPECT_EQ(shown, (std::vector<std::string>{"Files missing. Reinstall game"}));
    EXPECT_TRUE(w.form().closed());
    EXPECT_FALSE(w.s().TimerCool->enabled());
    EXPECT_EQ(w.main->exitStatus(), 1);
}

TEST(StartUp, CloseRequestEndsTheProgramAtOnce) {
    GameWindow w;
    ui::Event close;
    close.type = ui::Event::Type::Close;
    w.frontEnd.queueNow(close);
    // Advancing by 0 handles what is queued without letting a timer come due.
    w.advance(0);
    EXPECT_TRUE(w.form().closed());
    EXPECT_EQ(w.main->exitStatus(), 0);
}

}  // namespace

namespace {

TEST(StartUp, WithoutAnySoundOutputTheTitleMenuComesUpAndTheMusicKeepsGoing) {
    // The real sound components on a machine that has no sound output; the
    // game's own library is read from the folder the build plays from.
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The library is found from the current folder, so the folder is changed for the test and put
    // back for the tests that follow in the same process. The inner block ends the window and the
    // sound before that.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(ND_GAME_DIR);
    {
        uitest::Headless h(1920, 1080);
        app::registerFonts(h.app.text());
        // The notice about the missing output is written while GameSound is constructed, so the
        // capture has to surround just that line.
        testing::internal::CaptureStderr();
        app::GameSound audio;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("without sound"), std::string::npos);
        scene::RuntimeRandom random;
        app::TMainForm main(h.app, audio, random, apptest::pictures());
        std::vector<std::string> shown;
        h.app.onMessageShown = [&](const std::string& t) { shown.push_back(t); };
        h.app.start(main.form());
        EXPECT_TRUE(shown.empty());
        EXPECT_FALSE(main.form().closed());
        EXPECT_TRUE(main.scene().PanelIntro->visible());
        // The library is read in full even though nothing can be heard, so later requests find
        // their buffers.
        EXPECT_EQ(audio.gameAudio().BufferCount(), 37);
        EXPECT_TRUE(audio.gameAudio().Buffer(11).Playing()) << "the maximising started the title music";
        // Five rounds of 100 ms, the interval of TimerCool, so its request to play is made
        // repeatedly. One refusal would end the program with a message, as the fatal cases above
        // show.
        for (int tick = 0; tick < 5; ++tick) h.advance(100);
        EXPECT_TRUE(main.scene().TimerCool->enabled());
        EXPECT_TRUE(audio.gameAudio().Buffer(11).Playing());
        EXPECT_FALSE(main.form().closed()) << "TimerCool's play requests keep succeeding";
    }
    std::filesystem::current_path(before);
}

}  // namespace
