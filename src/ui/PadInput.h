// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// What the gamepads held down, turned into presses the way a keyboard turns
// a held key into key repeats: the d-pad's and the left stick's left and
// right repeat while held, every other button presses once. Each pad keeps
// its own state, so any number of them may be plugged in.

#include <map>
#include <vector>

#include "ui/Gamepad.h"

namespace ui {

// A held direction repeats like a held key on a desktop: the first repeat
// half a second after the press, then about thirty a second.
constexpr long long PadRepeatDelay = 500;
constexpr long long PadRepeatInterval = 33;
// The left stick pushes left or right once it is past half way, and lets go
// only when back inside the dead zone round its centre (a quarter of the way),
// so that a resting or trembling stick never presses anything.
constexpr int StickPress = 16384;
constexpr int StickDeadZone = 8192;

struct PadPress {
    PadButton button = PadButton::None;
    bool repeat = false;  // a repeat of a held direction, as a held key repeats
};

class PadInput {
public:
    // What the pad's events press, at the time now.
    std::vector<PadPress> buttonDown(int pad, PadButton b, long long now);
    void buttonUp(int pad, PadButton b);
    // The left stick's sideways position, -32768 (left) .. 32767 (right).
    std::vector<PadPress> stick(int pad, int x, long long now);
    // The pad is gone: whatever it held is let go.
    void removed(int pad);

    // When the next repeat is due; nothing while no direction is held.
    bool repeating() const;
    long long nextRepeat() const;
    // The repeats due at the time now, one for each pad whose time has come.
    std::vector<PadPress> dueRepeats(long long now);

private:
    struct Pad {
        bool dpadLeft = false;
        bool dpadRight = false;
        int stick = 0;  // -1 left, 0 centre, +1 right
        PadButton repeating = PadButton::None;
        long long due = 0;
        bool holds(PadButton direction) const;
    };
    // A direction's hold changed: a new hold presses and starts its repeats;
    // the repeating direction let go stops them.
    std::vector<PadPress> held(Pad& p, bool leftBefore, bool rightBefore, long long now);

    std::map<int, Pad> pads_;
};

}  // namespace ui
