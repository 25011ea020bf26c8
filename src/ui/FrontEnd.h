#pragma once
// What the event loop needs from the platform: one window, its events, and
// a way to show the pixels that changed. SDL provides the real one; tests
// use a headless one that paints into memory.

#include <optional>
#include <string>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Control.h"
#include "ui/Geometry.h"

namespace ui {

class Canvas;

struct Event {
    enum class Type { KeyDown, TextInput, MouseDown, MouseUp, MouseMove, Close, Resized, Exposed };
    Type type = Type::Exposed;
    int key = 0;       // KeyDown: virtual-key code
    std::string text;  // TextInput: UTF-8
    int x = 0;         // mouse position in the window, or the new size
    int y = 0;
};

struct WindowSettings {
    std::string title;
    Rect bounds;  // stored position and client size
    const Bitmap* icon = nullptr;
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Creates the window, not yet shown.
    virtual void open(const WindowSettings& settings) = 0;
    virtual void show() = 0;
    // Places the borderless window over its whole screen; returns the new
    // client rectangle.
    virtual Rect maximize() = 0;
    // The next event, or nothing when timeoutMs passed first (-1: no limit).
    virtual std::optional<Event> waitEvent(long long timeoutMs) = 0;
    virtual void present(const Canvas& frame, const std::vector<Rect>& changed) = 0;
    virtual void setCursor(Cursor c) = 0;

    // Front ends driven by a manual clock deliver scripted events at set times.
    virtual std::optional<long long> nextEventTime() const { return std::nullopt; }
    virtual std::optional<Event> takeEventDue(long long) { return std::nullopt; }
};

}  // namespace ui
