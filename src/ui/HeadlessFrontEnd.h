// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A front end without a screen, for tests: events are queued with the time
// at which they arrive on the manual clock, and a waiting loop moves the
// clock on to the next timer or the next queued event. Its window lies on
// a screen of the size it is given and scales the scene as the real one
// does: queued mouse positions and sizes are in screen pixels, and are
// handed on in the scene's logical units. Resizes below the smallest
// window size are raised to it, as a window manager does.

#include <atomic>
#include <deque>
#include <string>

#include "ui/Canvas.h"
#include "ui/Clock.h"
#include "ui/FrontEnd.h"
#include "ui/Keys.h"
#include "ui/ScreenScale.h"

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
    void key(int vk, long long in = 0, bool alt = false);
    // A key with Shift or Ctrl held.
    void keyWith(int vk, KeyMods mods, long long in = 0);
    // A repeat of a key held down, as the keyboard sends it.
    void heldKey(int vk, long long in = 0);
    // A gamepad's button pressed or let go, its left stick moved sideways,
    // the pad unplugged.
    void padButton(int pad, PadButton b, bool down, long long in = 0);
    void padStick(int pad, int x, long long in = 0);
    void padRemoved(int pad, long long in = 0);
    void text(const std::string& utf8, long long in = 0);
    void click(int x, int y, long long in = 0);
    void move(int x, int y, long long in = 0);
    // The window manager's doing: the focus goes elsewhere, the window is
    // minimised, or the player drags the window to w x h.
    void window(Event::Type what, long long in = 0);
    void resize(int w, int h, long long in = 0);

    const WindowSettings& settings() const { return settings_; }
    Cursor cursor() const { return cursor_; }
    bool pointerVisible() const { return pointerVisible_; }
    long long presentedPixels() const { return presentedPixels_; }
    const ScreenScale& scale() const { return scale_; }

    void open(const WindowSettings& settings) override;
    void show() override {}
    Rect maximize() override;
    Rect showWindowed(int w, int h) override;
    Rect setPictureScale(PictureScale p) override;
    WindowPlacement placement() const override { return placement_; }
    ScreenScale screenScale() const override { return scale_; }
    std::optional<Rect> screenBounds() const override { return Rect{0, 0, screenW_, screenH_}; }
    std::optional<Event> waitEvent(long long timeoutMs) override;
    Canvas& frame(bool& lost) override;
    const Canvas& lastFrame() const override { return frame_; }
    void present(const std::vector<Rect>& changed) override;
    // Counted only: a loop on the manual clock runs what was posted at
    // every step (Application::advance).
    void wake() override { ++wakes_; }
    long long wakes() const { return wakes_; }
    void setCursor(Cursor c) override { cursor_ = c; }
    void setPointerVisible(bool visible) override { pointerVisible_ = visible; }
    std::optional<long long> nextEventTime() const override;
    std::optional<Event> takeEventDue(long long now) override;

private:
    struct Timed {
        long long at;
        Event e;
    };
    Rect place(int w, int h);
    // A queued event as the loop sees it: in logical pixels.
    Event arrive(Event e);

    ManualClock& clock_;
    int screenW_;
    int screenH_;
    std::deque<Timed> queue_;
    WindowSettings settings_;
    WindowPlacement placement_;
    ScreenScale scale_;
    int windowW_ = 0;  // the window's size in screen pixels
    int windowH_ = 0;
    Canvas frame_;
    ScreenScale framed_;  // the scale the frame was last composed at
    Cursor cursor_ = Cursor::Arrow;
    bool pointerVisible_ = true;
    long long presentedPixels_ = 0;
    std::atomic<long long> wakes_{0};
};

}  // namespace ui
