// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/PadInput.h"

#include <algorithm>
#include <limits>

namespace ui {

// Turns d-pad and stick events into presses and timed repeats, pad by pad. Each event method notes
// which directions were held, changes the pad's state and lets held() compare the two. D-pad and
// stick share one hold per direction, so pushing left on both presses once. Times passed in must
// come from one clock, in the unit of the repeat constants.
bool PadInput::Pad::holds(PadButton direction) const {
    if (direction == PadButton::DpadLeft) return dpadLeft || stick < 0;
    if (direction == PadButton::DpadRight) return dpadRight || stick > 0;
    return false;
}

std::vector<PadPress> PadInput::held(Pad& p, bool leftBefore, bool rightBefore, long long now) {
    std::vector<PadPress> out;
    // As on a keyboard, the direction pressed last is the one that repeats.
    for (PadButton d : {PadButton::DpadLeft, PadButton::DpadRight}) {
        const bool before = d == PadButton::DpadLeft ? leftBefore : rightBefore;
        if (p.holds(d) && !before) {
            out.push_back({d, false});
            p.repeating = d;
            p.due = now + PadRepeatDelay;
        }
    }
    // Checked after the loop, so a stick swung from left to right has already handed the repeat to
    // right. Letting go of the repeating direction does not revive the other one, even if it is
    // still held.
    if (p.repeating != PadButton::None && !p.holds(p.repeating)) p.repeating = PadButton::None;
    return out;
}

std::vector<PadPress> PadInput::buttonDown(int pad, PadButton b, long long now) {
    Pad& p = pads_[pad];
    if (b != PadButton::DpadLeft && b != PadButton::DpadRight) return {{b, false}};
    const bool left = p.holds(PadButton::DpadLeft), right = p.holds(PadButton::DpadRight);
    (b == PadButton::DpadLeft ? p.dpadLeft : p.dpadRight) = true;
    return held(p, left, right, now);
}

void PadInput::buttonUp(int pad, PadButton b) {
    // Looked up with find, so a release from an unknown pad adds no entry.
    auto it = pads_.find(pad);
    if (it == pads_.end() || (b != PadButton::DpadLeft && b != PadButton::DpadRight)) return;
    Pad& p = it->second;
    const bool left = p.holds(PadButton::DpadLeft), right = p.holds(PadButton::DpadRight);
    (b == PadButton::DpadLeft ? p.dpadLeft : p.dpadRight) = false;
    // A release starts no new hold, so the time 0 is never used.
    held(p, left, right, 0);
}

std::vector<PadPress> PadInput::stick(int pad, int x, long long now) {
    Pad& p = pads_[pad];
    const bool left = p.holds(PadButton::DpadLeft), right = p.holds(PadButton::DpadRight);
    // Between the two thresholds the last state stays: 20000 presses right, 10000 keeps it, 8191
    // lets go.
    if (x <= -StickPress)
        p.stick = -1;
    else if (x >= StickPress)
        p.stick = 1;
    else if (x > -StickDeadZone && x < StickDeadZone)
        p.stick = 0;
    else if ((p.stick < 0 && x > 0) || (p.stick > 0 && x < 0))
        p.stick = 0;  // swung past the centre without resting in it
    return held(p, left, right, now);
}

void PadInput::removed(int pad) { pads_.erase(pad); }

bool PadInput::repeating() const {
    return std::any_of(pads_.begin(), pads_.end(), [](const auto& p) { return p.second.repeating != PadButton::None; });
}

long long PadInput::nextRepeat() const {
    // Stays at the largest value when nothing repeats.
    long long next = std::numeric_limits<long long>::max();
    for (const auto& [id, p] : pads_)
        if (p.repeating != PadButton::None) next = std::min(next, p.due);
    return next;
}

std::vector<PadPress> PadInput::dueRepeats(long long now) {
    std::vector<PadPress> out;
    for (auto& [id, p] : pads_) {
        if (p.repeating == PadButton::None || p.due > now) continue;
        out.push_back({p.repeating, true});
        // A late loop repeats once and does not catch up, as a timer does.
        p.due += PadRepeatInterval;
        // Due at 1000 and called at 1100, the next is 1133, not the missed 1033; called at 1010,
        // it stays 1033.
        if (p.due <= now) p.due = now + PadRepeatInterval;
    }
    return out;
}

}  // namespace ui
