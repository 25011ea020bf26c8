#pragma once
// A front end without a screen, for tests: events are queued with the time
// at which they arrive on the manual clock, and a waiting loop moves the
// clock on to the next timer or the next queued event.

#include <deque>
#include <string>

#include "ui/Clock.h"
#include "ui/FrontEnd.h"

namespace ui {

// Raised when a loop would wait for input that the test never queued.
struct HeadlessStall {
    std::string what;
};

class HeadlessFrontEnd : public FrontEnd {
public:
    HeadlessFrontEnd(ManualClock& clock, int screenW = 1920, int screenH = 1080)
        : clock_(clock), screenW_(screenW), screenH_(screenH) {}

    void queue(Event e, long long at);
    void queueNow(Event e) { queue(std::move(e), clock_.now()); }
    // The player's input, arriving `in` milliseconds from now.
    void key(int vk, long long in = 0);
    void text(const std::string& utf8, long long in = 0);
    void click(int x, int y, long long in = 0);
    void move(int x, int y, long long in = 0);

    const WindowSettings& settings() const { return settings_; }
    Cursor cursor() const { return cursor_; }
    long long presentedPixels() const { return presentedPixels_; }

    void open(const WindowSettings& settings) override { settings_ = settings; }
    void show() override {}
    Rect maximize() override { return {0, 0, screenW_, screenH_}; }
    std::optional<Event> waitEvent(long long timeoutMs) override;
    void present(const Canvas& frame, const std::vector<Rect>& changed) override;
    void setCursor(Cursor c) override { cursor_ = c; }
    std::optional<long long> nextEventTime() const override;
    std::optional<Event> takeEventDue(long long now) override;

private:
    struct Timed {
        long long at;
        Event e;
    };
    ManualClock& clock_;
    int screenW_;
    int screenH_;
    std::deque<Timed> queue_;
    WindowSettings settings_;
    Cursor cursor_ = Cursor::Arrow;
    long long presentedPixels_ = 0;
};

}  // namespace ui
