// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Gamepad input through the event loop on the manual clock: which presses a
// pad's buttons and left stick make, the repeats of a held direction, the
// stick's dead zone, and several pads at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "ui/PadInput.h"

namespace {

using ui::PadButton;

// A window whose pad buttons stand for keys by their number, recording
// every key with the time it arrived and whether it was a repeat.
struct Pads : ::testing::Test {
    uitest::Window w;
    std::vector<std::string> seen;
    int removals = 0;

    void SetUp() override {
        w.form.onPadButton = [](PadButton b) { return static_cast<int>(b) + 100; };
        w.form.onKeyDown = [this](int key) { seen.push_back(name(key) + "@" + std::to_string(w.clock.now())); };
        w.form.onPadRemoved = [this] { ++removals; };
        w.start();
    }
    static std::string name(int key) {
        switch (static_cast<PadButton>(key - 100)) {
        case PadButton::DpadLeft: return "L";
        case PadButton::DpadRight: return "R";
        case PadButton::DpadUp: return "U";
        case PadButton::DpadDown: return "D";
        case PadButton::A: return "A";
        case PadButton::Start: return "S";
        default: return "?";
        }
    }
    void button(int pad, PadButton b, bool down) {
        w.frontEnd.padButton(pad, b, down);
        w.advance(0);
    }
    void stick(int pad, int x) {
        w.frontEnd.padStick(pad, x);
        w.advance(0);
    }
    std::vector<std::string> take() { return std::exchange(seen, {}); }
};

TEST_F(Pads, AHeldDirectionRepeatsLikeAHeldKeyAndStopsWhenLetGo) {
    button(1, PadButton::DpadLeft, true);
    w.advance(600);
    // The press at once, the first repeat after 500 ms, then every 33 ms.
    EXPECT_EQ(take(), (std::vector<std::string>{"L@0", "L@500", "L@533", "L@566", "L@599"}));
    button(1, PadButton::DpadLeft, false);
    w.advance(1000);
    EXPECT_TRUE(take().empty());
    // A tap shorter than the delay is one press.
    button(1, PadButton::DpadRight, true);
    w.advance(499);
    button(1, PadButton::DpadRight, false);
    w.advance(1000);
    EXPECT_EQ(take(), (std::vector<std::string>{"R@1600"}));
}

TEST_F(Pads, OtherButtonsPressOnceHoweverLongTheyAreHeld) {
    for (PadButton b : {PadButton::DpadUp, PadButton::DpadDown, PadButton::A, PadButton::Start}) {
        button(1, b, true);
        w.advance(2000);
        button(1, b, false);
    }
    EXPECT_EQ(take(), (std::vector<std::string>{"U@0", "D@2000", "A@4000", "S@6000"}));
}

TEST_F(Pads, TheStickPressesPastHalfWayAndLetsGoInsideTheDeadZone) {
    const struct {
        int x;
        const char* what;
        std::vector<std::string> want;
    } steps[] = {
        {4000, "resting off centre", {}},
        {-ui::StickDeadZone, "at the dead zone's edge", {}},
        {ui::StickPress - 1, "just short of half way", {}},
        {ui::StickPress, "half way right", {"R@0"}},
        {32767, "all the way: still the same push", {}},
        {ui::StickDeadZone, "back, but not inside the dead zone: still held", {}},
        {ui::StickDeadZone - 1, "inside the dead zone: let go", {}},
        {-20000, "left", {"L@0"}},
        {20000, "swung straight over to the right", {"R@0"}},
        {-10000, "swung back short of half way: let go", {}},
        {-30000, "left again", {"L@0"}},
    };
    for (const auto& s : steps) {
        stick(1, s.x);
        EXPECT_EQ(take(), s.want) << s.what;
    }
    w.advance(500);
    EXPECT_EQ(take(), (std::vector<std::string>{"L@500"})) << "a held stick repeats";
    stick(1, 0);
    w.advance(1000);
    EXPECT_TRUE(take().empty());
}

TEST_F(Pads, TheDirectionPressedLastRepeats) {
    button(1, PadButton::DpadLeft, true);
    w.advance(300);
    stick(1, -30000);  // the same direction from the stick: no second press
    w.advance(300);
    EXPECT_EQ(take(), (std::vector<std::string>{"L@0", "L@500", "L@533", "L@566", "L@599"}));
    button(1, PadButton::DpadLeft, false);  // the stick still holds left
    w.advance(40);
    EXPECT_EQ(take(), (std::vector<std::string>{"L@632"}));
    button(1, PadButton::DpadRight, true);
    w.advance(540);
    EXPECT_EQ(take(), (std::vector<std::string>{"R@640", "R@1140", "R@1173"}));
    button(1, PadButton::DpadRight, false);
    w.advance(1000);
    EXPECT_TRUE(take().empty()) << "as on a keyboard, the key held before does not take up repeating again";
}

TEST_F(Pads, EachPadHoldsItsOwnAndAnUnpluggedPadLetsGo) {
    button(1, PadButton::DpadLeft, true);
    w.advance(100);
    button(2, PadButton::DpadRight, true);
    w.advance(450);
    EXPECT_EQ(take(), (std::vector<std::string>{"L@0", "R@100", "L@500", "L@533"}));
    w.frontEnd.padRemoved(1);
    w.advance(100);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(take(), (std::vector<std::string>{"R@600", "R@633"})) << "pad 1's repeats ended with it";
    button(2, PadButton::DpadRight, false);
    button(3, PadButton::DpadLeft, true);  // a pad plugged in meanwhile
    EXPECT_EQ(take(), (std::vector<std::string>{"L@650"}));
}

TEST_F(Pads, ButtonsThatStandForNoKeyDoNothing) {
    w.form.onPadButton = [](PadButton b) { return b == PadButton::A ? 100 : 0; };
    button(1, PadButton::DpadLeft, true);
    w.advance(1000);
    button(1, PadButton::A, true);
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
