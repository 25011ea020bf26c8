// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Fixture.h"
#include "ui/Error.h"
#include "ui/Keys.h"

namespace {

using uitest::Window;

// Runs the modal message box on the manual clock. showMessage() returns only once the box is
// closed, so each test queues the closing key or click for a later time before it triggers the
// box; the nested loop then moves the clock on to that event. Errors thrown by handlers and
// guarded calls end up in the same kind of box, worded by errorText().
TEST(MessageBox, RunsANestedLoopInWhichTimersKeepTicking) {
    Window w;
    w.app.setTitle("Nightdropper");
    int ticks = 0;
    w.form.addTimer("T", 100, true).onTimer = [&] { ++ticks; };
    bool returned = false;
    w.form.onKeyDown = [&](int k) {
        if (k != ui::vk::F1) return;
        w.app.showMessage("Hello");
        returned = true;
    };
    w.start();
    // Ticks fall at 100, 200 and so on to 1000, so closing at 1050 leaves exactly ten.
    w.frontEnd.key(ui::vk::Return, 1050);
    w.key(ui::vk::F1);
    EXPECT_TRUE(returned);
    EXPECT_EQ(ticks, 10) << "ten ticks while the box was open";
    EXPECT_EQ(w.clock.now(), 1050);
    EXPECT_FALSE(w.app.modalOpen());
}

TEST(MessageBox, EscapedFailureBecomesAnErrorBoxAndTheLoopGoesOn) {
    Window w;
    std::string shown;
    int after = 0;
    w.form.addTimer("T", 100, true).onTimer = [&] {
        ++after;
        // Only the tick at 100 throws. The probe reads the box at 150, Escape closes it at 200,
        // and the ticks from 200 to 500 bring the count to five.
        if (after == 1) throw ui::Error("Stream read error");
    };
    w.form.addTimer("probe", 150, true).onTimer = [&] {
        if (w.app.modalOpen()) shown = w.app.modalText();
    };
    w.start();
    w.frontEnd.key(ui::vk::Escape, 200);
    w.advance(500);
    EXPECT_EQ(shown, "Stream read error.");
    EXPECT_EQ(after, 5);
}

TEST(MessageBox, FailureBeforeTheWindowExistsIsShownWhenItOpens) {
    Window w;
    std::vector<std::string> shown;
    w.app.onMessageShown = [&](const std::string& t) { shown.push_back(t); };
    // With no window started yet, guard() catches the error and its message waits for start().
    w.app.guard([] { throw ui::Error("Bad file"); });
    EXPECT_TRUE(shown.empty());
    bool activated = false;
    w.form.onActivate = [&] { activated = true; };
    w.frontEnd.key(ui::vk::Return, 10);
    w.start();
    EXPECT_EQ(shown, (std::vector<std::string>{"Bad file."}));
    EXPECT_TRUE(activated);
}

TEST(MessageBox, FullStopFollowsOnlyACharacterAfterTheFullStop) {
    // A full stop is added when the last character's code is above that of '.', 46: '?' is 63 and
    // gets one, '!' is 33 and '-' is 45 and do not. Empty text stays empty.
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {{"Stream read error", "Stream read error."},
                 {"Play Failed", "Play Failed."},
                 {"Cannot open file 7", "Cannot open file 7."},
                 {"Done.", "Done."},
                 {"Why?", "Why?."},
                 {"Oops!", "Oops!"},
                 {"a -", "a -"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(ui::Application::errorText(c.message), c.shown) << c.message;
}

TEST(MessageBox, ClosedByTheOkButton) {
    Window w;
    w.form.onKeyDown = [&](int) { w.app.showMessage("Click me"); };
    w.start();
    w.app.paint();
    // Find the OK button through the box's layout: it is centred at the bottom.
    ui::MessageBox probe;
    // Laying out a second box with the same text and window size gives the button's place before
    // the real box opens.
    probe.text = "Click me";
    probe.place(w.app.text(), w.form.width(), w.form.height());
    ui::Event down;
    down.type = ui::Event::Type::MouseDown;
    down.x = probe.ok.x + 5;
    down.y = probe.ok.y + 5;
    ui::Event up = down;
    up.type = ui::Event::Type::MouseUp;
    w.frontEnd.queue(down, 10);
    w.frontEnd.queue(up, 20);
    w.key(ui::vk::F1);
    EXPECT_FALSE(w.app.modalOpen());
    // The box closes on the release at 20, not on the press at 10.
    EXPECT_EQ(w.clock.now(), 20);
}

}  // namespace
