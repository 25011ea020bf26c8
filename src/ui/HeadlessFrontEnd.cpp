#include "ui/HeadlessFrontEnd.h"

#include <algorithm>

namespace ui {

void HeadlessFrontEnd::queue(Event e, long long at) {
    // Keep arrival order; equal times stay in the order they were queued.
    auto it = std::upper_bound(queue_.begin(), queue_.end(), at,
                               [](long long t, const Timed& x) { return t < x.at; });
    queue_.insert(it, Timed{at, std::move(e)});
}

void HeadlessFrontEnd::key(int vk, long long in) {
    Event e;
    e.type = Event::Type::KeyDown;
    e.key = vk;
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

std::optional<Event> HeadlessFrontEnd::waitEvent(long long timeoutMs) {
    if (queue_.empty()) throw HeadlessStall{"the loop waits for input that was never queued"};
    const long long now = clock_.now();
    const Timed& next = queue_.front();
    if (timeoutMs < 0 || next.at <= now + timeoutMs) {
        clock_.set(std::max(now, next.at));
        Event e = next.e;
        queue_.pop_front();
        return e;
    }
    clock_.set(now + timeoutMs);
    return std::nullopt;
}

void HeadlessFrontEnd::present(const Canvas&, const std::vector<Rect>& changed) {
    for (const Rect& r : changed) presentedPixels_ += static_cast<long long>(r.w) * r.h;
}

std::optional<long long> HeadlessFrontEnd::nextEventTime() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front().at;
}

std::optional<Event> HeadlessFrontEnd::takeEventDue(long long now) {
    if (queue_.empty() || queue_.front().at > now) return std::nullopt;
    Event e = queue_.front().e;
    queue_.pop_front();
    return e;
}

}  // namespace ui
