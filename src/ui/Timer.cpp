// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Timer.h"

namespace ui {

// Keeps a timer's next due time: enabling it or changing its interval starts a new count from the
// clock, while skipTo and catchUp move it by whole intervals.
Timer::Timer(std::string name, Clock& clock, int interval, bool enabled)
    : name_(std::move(name)), clock_(clock), interval_(interval), enabled_(enabled) {
    restart();
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) restart();
}

void Timer::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (v) restart();
}

void Timer::skipTo(long long t) {
    if (interval_ <= 0 || t <= due_) return;
    // Rounds up: due 100, interval 50 and t 120 give 150.
    due_ += (t - due_ + interval_ - 1) / interval_ * interval_;
}

long long Timer::catchUp(long long now) {
    if (interval_ <= 0 || now < due_) return 0;
    // Due 100, interval 50, now 210: three ticks (100, 150, 200), next due 250.
    const long long ticks = (now - due_) / interval_ + 1;
    due_ += ticks * interval_;
    return ticks;
}

}  // namespace ui
