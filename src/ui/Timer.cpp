#include "ui/Timer.h"

namespace ui {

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

}  // namespace ui
