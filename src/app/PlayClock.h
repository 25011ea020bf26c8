// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The time a game has run: a stopwatch that runs while the game timer does,
// so pauses (P, looking away) are left out. The window tells it the time
// and whether the game runs after everything that may start or stop it.

namespace app {

class PlayClock {
public:
    void restart(long long now, bool running) {
        totalMs_ = 0;
        since_ = now;
        running_ = running;
    }
    void update(long long now, bool running) {
        if (running_ && now > since_) totalMs_ += now - since_;
        since_ = now;
        running_ = running;
    }
    long long ms() const { return totalMs_; }

private:
    long long totalMs_ = 0;
    long long since_ = 0;
    bool running_ = false;
};

}  // namespace app
