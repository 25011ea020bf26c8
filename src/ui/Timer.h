// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A timer of the window: ticks every interval while enabled. Setting a new
// interval or enabling it restarts its count; a late tick fires once and
// does not catch up.
//
// A timer may also say when its ticks would change nothing anyone notices,
// so that the waiting loop (Application::pumpOnce) sleeps through them;
// a loop that steps the manual clock tick by tick (Application::advance)
// still fires every tick:
// - quietUntil: a time before which every tick would do nothing at all;
//   the loop lets those ticks pass without running the handler, keeping
//   the timer's phase.
// - unseen: while it holds, the loop does not wake for the timer; the ticks
//   it slept through all run, in order, the next time the loop fires
//   timers (before anything is painted), keeping the timer's phase.

#include <functional>
#include <string>

#include "ui/Clock.h"

namespace ui {

class Timer {
public:
    Timer(std::string name, Clock& clock, int interval, bool enabled);

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Only while enabled with a positive interval.
    bool armed() const { return enabled_ && interval_ > 0; }
    long long due() const { return due_; }
    // Called by the event loop just before the handler runs.
    void fired(long long now) { due_ = now + interval_; }

    std::function<void()> onTimer;
    bool running = false;  // its handler is on the stack

    std::function<long long()> quietUntil;
    std::function<bool()> unseen;
    // Set by the waiting loop when it sleeps through an unseen timer: the
    // next round that fires it runs every tick it missed.
    bool asleep = false;
    // Moves the next tick to the first one on the timer's beat at or after t.
    void skipTo(long long t);
    // Ticks on the beat from the next one up to now (at least one), and
    // moves the next tick past now on the same beat.
    long long catchUp(long long now);

private:
    void restart() { due_ = clock_.now() + interval_; }
    std::string name_;
    Clock& clock_;
    int interval_;
    bool enabled_;
    long long due_ = 0;
};

}  // namespace ui
