// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The real front end on SDL's dummy video driver with SDL's virtual
// gamepads: pads plugged in before the start and during it are opened, their
// buttons and left stick come out as our pad events, and an unplugged pad
// says so.

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "../support/VirtualPad.h"
#include "ui/SdlFrontEnd.h"

namespace {

using ui::Event;
using ui::PadButton;

using testsupport::plugInVirtualPad;

struct SdlPads : ::testing::Test {
    std::optional<ui::SdlFrontEnd> frontEnd;

    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // The dummy window never has the keyboard focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    }
    void TearDown() override {
        frontEnd.reset();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        SDL_Quit();
    }
    void open() {
        frontEnd.emplace();
        frontEnd->open({"pads", {0, 0, 64, 48}, nullptr, {}});
        frontEnd->show();
    }
    // The next of our events that is not a window event, if one comes.
    std::optional<Event> next() {
        for (int i = 0; i < 50; ++i)
            if (auto e = frontEnd->waitEvent(20)) {
                if (e->type == Event::Type::Exposed || e->type == Event::Type::Resized) continue;
                return e;
            }
        return std::nullopt;
    }
    // The next event of the type; SDL lets go of whatever a pad held as it
    // goes (the stick back to the centre), which comes first.
    std::optional<Event> nextOf(Event::Type type) {
        for (int i = 0; i < 10; ++i) {
            auto e = next();
            if (!e || e->type == type) return e;
        }
        return std::nullopt;
    }
    // Lets the front end see what is pending (a pad plugged in is opened
    // without an event of ours).
    void settle() {
        for (int i = 0; i < 10; ++i) frontEnd->waitEvent(5);
    }
};

TEST_F(SdlPads, ButtonsAndTheStickOfPadsPluggedInBeforeAndDuringThePlay) {
    const int first = plugInVirtualPad();
    ASSERT_GE(first, 0) << SDL_GetError();
    open();
    settle();
    const int second = plugInVirtualPad();  // plugged in while the window is up
    ASSERT_GE(second, 0) << SDL_GetError();
    settle();

    for (int index : {first, second}) {
        SCOPED_TRACE(index);
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        const int id = SDL_JoystickInstanceID(pad);
        const struct {
            SDL_GameControllerButton sdl;
            PadButton ours;
        } buttons[] = {
            {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
            {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
            {SDL_CONTROLLER_BUTTON_A, PadButton::A},                {SDL_CONTROLLER_BUTTON_B, PadButton::B},
            {SDL_CONTROLLER_BUTTON_X, PadButton::X},                {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
            {SDL_CONTROLLER_BUTTON_START, PadButton::Start},        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        };
        for (const auto& b : buttons) {
            for (Uint8 down : {1, 0}) {
                ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, b.sdl, down), 0);
                const auto e = next();
                ASSERT_TRUE(e) << "button " << b.sdl;
                EXPECT_EQ(e->type, down ? Event::Type::PadButtonDown : Event::Type::PadButtonUp);
                EXPECT_EQ(e->button, b.ours) << "button " << b.sdl;
                EXPECT_EQ(e->pad, id);
            }
        }
        // Buttons the game has no use for and the other axes say nothing.
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_GUIDE, 1);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 30000);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -20000);
        const auto e = next();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->type, Event::Type::PadStick);
        EXPECT_EQ(e->x, -20000);
        EXPECT_EQ(e->pad, id);
        SDL_JoystickClose(pad);
    }

    // Unplugged: the front end closes the pad and says which one went.
    SDL_Joystick* pad = SDL_JoystickOpen(first);
    const int id = SDL_JoystickInstanceID(pad);
    SDL_JoystickClose(pad);
    ASSERT_EQ(SDL_JoystickDetachVirtual(first), 0);
    const auto gone = nextOf(Event::Type::PadRemoved);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->pad, id);
    // The other pad plays on.
    pad = SDL_JoystickOpen(0);
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    const auto a = nextOf(Event::Type::PadButtonDown);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->button, PadButton::A);
    EXPECT_EQ(a->pad, SDL_JoystickInstanceID(pad));
    SDL_JoystickClose(pad);
    ASSERT_EQ(SDL_JoystickDetachVirtual(0), 0);
    EXPECT_TRUE(nextOf(Event::Type::PadRemoved));
}

}  // namespace
