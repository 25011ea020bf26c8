// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Where the event loop reads the time, in milliseconds: the real clock for
// the game, a manual one that tests move on.

#include <chrono>

namespace ui {

class Clock {
public:
    virtual ~Clock() = default;
    virtual long long now() const = 0;
};

class RealClock : public Clock {
public:
    long long now() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class ManualClock : public Clock {
public:
    long long now() const override { return now_; }
    void set(long long t) { now_ = t; }
    void advance(long long ms) { now_ += ms; }

private:
    long long now_ = 0;
};

}  // namespace ui
