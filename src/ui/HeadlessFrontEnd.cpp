// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/HeadlessFrontEnd.h"

#include <algorithm>

#include "ui/WindowLimits.h"

namespace ui {

// Plays a scripted window against a manual clock. The input helpers stamp each event with an
// arrival time and put it in one time-ordered queue, which waitEvent and takeEventDue drain from
// the front. Queued events stay in screen pixels and pass through arrive only as they leave, so
// the scale in force at that moment converts them. Size and scale changes all go through place,
// and frame compares its canvas with the result to tell whether the scene must be painted again.
// open supplies the scale rule that place works from.
void HeadlessFrontEnd::queue(Event e, long long at) {
    // Keep arrival order; equal times stay in the order they were queued.
    auto it = std::upper_bound(queue_.begin(), queue_.end(), at,
                               [](long long t, const Timed& x) { return t < x.at; });
    queue_.insert(it, Timed{at, std::move(e)});
}

void HeadlessFrontEnd::keyWith(int vk, KeyMods mods, long long in) {
    Event e;
    e.type = Event::Type::KeyDown;
    e.key = vk;
    e.shift = mods.shift;
    e.ctrl = mods.ctrl;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::key(int vk, long long in, bool alt) {
    Event e;
    e.type = Event::Type::KeyDown;
    e.key = vk;
    e.alt = alt;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::heldKey(int vk, long long in) {
    Event e;
    e.type = Event::Type::KeyDown;
    e.key = vk;
    e.repeat = true;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::padButton(int pad, PadButton b, bool down, long long in) {
    Event e;
    e.type = down ? Event::Type::PadButtonDown : Event::Type::PadButtonUp;
    e.pad = pad;
    e.button = b;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::padStick(int pad, int x, long long in) {
    Event e;
    e.type = Event::Type::PadStick;
    e.pad = pad;
    e.x = x;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::padRemoved(int pad, long long in) {
    Event e;
    e.type = Event::Type::PadRemoved;
    e.pad = pad;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::text(const std::string& utf8, long long in) {
    Event e;
    e.type = Event::Type::TextInput;
    e.text = utf8;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::click(int x, int y, long long in) {
    Event e;
    e.x = x;
    e.y = y;
    e.type = Event::Type::MouseDown;
    queue(e, clock_.now() + in);
    // Same arrival time as the press: queue puts equal times behind one another, so the release
    // still comes out second.
    e.type = Event::Type::MouseUp;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::move(int x, int y, long long in) {
    Event e;
    e.type = Event::Type::MouseMove;
    e.x = x;
    e.y = y;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::window(Event::Type what, long long in) {
    Event e;
    e.type = what;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::resize(int w, int h, long long in) {
    Event e;
    e.type = Event::Type::Resized;
    // The size travels in screen pixels; the window itself changes only when arrive handles the
    // event.
    e.x = w;
    e.y = h;
    queue(e, clock_.now() + in);
}

void HeadlessFrontEnd::open(const WindowSettings& settings) {
    settings_ = settings;
    place(settings.bounds.w, settings.bounds.h);
}

// Sets the window size and its scale together and returns the logical client rectangle. It leaves
// placement_ alone, so each caller decides whether the size counts as the remembered windowed one.
Rect HeadlessFrontEnd::place(int w, int h) {
    windowW_ = w;
    windowH_ = h;
    scale_ = ScreenScale::fit(w, h, settings_.scale);
    return {0, 0, scale_.logicalW, scale_.logicalH};
}

Rect HeadlessFrontEnd::setPictureScale(PictureScale p) {
    settings_.scale.picture = p;
    return place(windowW_, windowH_);
}

Rect HeadlessFrontEnd::maximize() {
    // Only the flag changes: placement_ keeps the last windowed size while fullscreen.
    placement_.fullscreen = true;
    return place(screenW_, screenH_);
}

Rect HeadlessFrontEnd::showWindowed(int w, int h) {
    // One missing dimension is enough to replace both.
    if (w <= 0 || h <= 0) {
        const Rect first = firstWindowSize(settings_.scale, screenW_, screenH_);
        w = first.w;
        h = first.h;
    }
    // std::clamp needs its lower bound not above its upper one, hence the inner max: on a screen
    // smaller than MinimumWindow the minimum wins.
    placement_ = {false, std::clamp(w, MinimumWindow.w, std::max(MinimumWindow.w, screenW_)),
                  std::clamp(h, MinimumWindow.h, std::max(MinimumWindow.h, screenH_))};
    return place(placement_.windowW, placement_.windowH);
}

Event HeadlessFrontEnd::arrive(Event e) {
    switch (e.type) {
    case Event::Type::MouseDown:
    case Event::Type::MouseUp:
    case Event::Type::MouseMove:
        // Uses the scale at arrival, not at queueing: a click queued before a resize but due after
        // it is converted at the new scale.
        e.x = scale_.toLogicalX(e.x);
        e.y = scale_.toLogicalY(e.y);
        break;
    case Event::Type::Resized: {
        // The window manager keeps the window at least the smallest size.
        e.x = std::max(e.x, MinimumWindow.w);
        e.y = std::max(e.y, MinimumWindow.h);
        // A resize while fullscreen must not overwrite the remembered windowed size.
        if (!placement_.fullscreen) placement_ = {false, e.x, e.y};
        // place takes the screen pixels first; only then is the event rewritten to the logical
        // size the loop expects.
        const Rect r = place(e.x, e.y);
        e.x = r.w;
        e.y = r.h;
        break;
    }
    default: break;
    }
    return e;
}

std::optional<Event> HeadlessFrontEnd::waitEvent(long long timeoutMs) {
    // An empty queue throws whatever the timeout, even a finite one.
    if (queue_.empty()) throw HeadlessStall{"the loop waits for input that was never queued"};
    const long long now = clock_.now();
    const Timed& next = queue_.front();
    // An event due exactly at the deadline still counts: at time 100 with a timeout of 50, one at
    // 150 is delivered, while one at 151 leaves the clock at 150 and returns nothing.
    if (timeoutMs < 0 || next.at <= now + timeoutMs) {
        // An event already overdue must not turn the clock back.
        clock_.set(std::max(now, next.at));
        // Copied before the pop, because next refers to the queue's front element.
        Event e = next.e;
        queue_.pop_front();
        return arrive(std::move(e));
    }
    clock_.set(now + timeoutMs);
    return std::nullopt;
}

Canvas& HeadlessFrontEnd::frame(bool& lost) {
    lost = frame_.width() != windowW_ || frame_.height() != windowH_;
    if (lost) frame_.resize(windowW_, windowH_);
    // With the buffer size unchanged, a new scale or offset still makes the old pixels useless, as
    // after setPictureScale. The strips outside the shown scene are blackened here, since they may
    // hold parts of the old picture.
    if (!lost && (framed_.s != scale_.s || framed_.offsetX != scale_.offsetX || framed_.offsetY != scale_.offsetY ||
                  framed_.shownW != scale_.shownW || framed_.shownH != scale_.shownH)) {
        lost = true;
        frame_.fillAround({scale_.offsetX, scale_.offsetY, scale_.shownW, scale_.shownH}, 0);
    }
    framed_ = scale_;
    return frame_;
}

void HeadlessFrontEnd::present(const std::vector<Rect>& changed) {
    // Widened before multiplying so a large area cannot overflow int. Overlapping rectangles count
    // twice.
    for (const Rect& r : changed) presentedPixels_ += static_cast<long long>(r.w) * r.h;
}

std::optional<long long> HeadlessFrontEnd::nextEventTime() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front().at;
}

// Unlike waitEvent, this neither moves the clock nor throws on an empty queue; the caller drives
// the time.
std::optional<Event> HeadlessFrontEnd::takeEventDue(long long now) {
    if (queue_.empty() || queue_.front().at > now) return std::nullopt;
    Event e = queue_.front().e;
    queue_.pop_front();
    return arrive(std::move(e));
}

}  // namespace ui
