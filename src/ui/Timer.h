#pragma once
// A timer of the window: ticks every interval while enabled. Setting a new
// interval or enabling it restarts its count; a late tick fires once and
// does not catch up.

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

private:
    void restart() { due_ = clock_.now() + interval_; }
    std::string name_;
    Clock& clock_;
    int interval_;
    bool enabled_;
    long long due_ = 0;
};

}  // namespace ui
