// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// What the event loop needs from the platform: one window, its events, the
// buffer the scene is composed into, and a way to show the pixels that
// changed. SDL provides the real one; tests use a headless one that paints
// into memory.
//
// The window may show the scene scaled by any factor (ScreenScale.h): the
// sizes and mouse positions the front end hands over are then in the
// scene's logical units, so the layout never knows the factor; the frame
// is composed at the window's own pixels (screenScale() says where the
// scene's units land).

#include <optional>
#include <string>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Control.h"
#include "ui/Gamepad.h"
#include "ui/Geometry.h"
#include "ui/ScreenScale.h"

namespace ui {

class Canvas;

struct Event {
    enum class Type {
        KeyDown, TextInput, MouseDown, MouseUp, MouseMove, Close, Resized, Exposed,
        FocusLost,  // the window lost the keyboard focus
        Minimized,
        PadButtonDown, PadButtonUp, PadStick, PadRemoved,
    };
    Type type = Type::Exposed;
    int key = 0;          // KeyDown: virtual-key code; TextInput: the key that typed it, 0 if unknown
    bool alt = false;     // KeyDown: an Alt key is held
    bool shift = false;   // KeyDown: a Shift key is held
    bool ctrl = false;    // KeyDown: a Ctrl key is held
    bool repeat = false;  // KeyDown, TextInput: a repeat of a key held down
    std::string text;     // TextInput: UTF-8
    int x = 0;            // mouse position in the window, or the new size; PadStick: the left stick's x
    int y = 0;
    int pad = 0;          // Pad...: which pad, an id that stays the same while it is plugged in
    PadButton button = PadButton::None;  // PadButtonDown, PadButtonUp
};

struct WindowSettings {
    std::string title;
    Rect bounds;  // stored position and client size
    const Bitmap* icon = nullptr;
    // The size the scene is drawn for and the rule that scales it to the
    // window (a design size of 0 x 0: never scaled).
    ScaleRule scale;
};

// How the window stands: fullscreen or a window on the desktop, and the
// client size of that window in screen pixels (the last one it had, also
// while fullscreen; 0 x 0 before it ever was one).
struct WindowPlacement {
    bool fullscreen = false;
    int windowW = 0;
    int windowH = 0;
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Creates the window, not yet shown.
    virtual void open(const WindowSettings& settings) = 0;
    virtual void show() = 0;
    // Makes the window fullscreen on its display; returns the new client
    // rectangle (logical).
    virtual Rect maximize() = 0;
    // Makes it a decorated, resizable window of client size w x h screen
    // pixels (at least MinimumWindow), centred on its display
    // (0 x 0: the design size at the largest scale that fits the desktop);
    // returns the new client rectangle (logical).
    virtual Rect showWindowed(int w, int h) = 0;
    // Chooses the scale by another rule from now on; returns the client
    // rectangle (logical) at the new scale.
    virtual Rect setPictureScale(PictureScale p) = 0;
    virtual WindowPlacement placement() const = 0;
    // The screen a fullscreen window would cover (screen pixels), once the
    // display is open; nothing when it cannot be told.
    virtual std::optional<Rect> screenBounds() const = 0;
    // The scale the scene is shown at now, and where.
    virtual ScreenScale screenScale() const = 0;
    // The next event, or nothing when timeoutMs passed first (-1: no limit).
    virtual std::optional<Event> waitEvent(long long timeoutMs) = 0;
    // The buffer to compose the next frame into: the window's pixels, at
    // its drawable size. `lost` is set when what was composed before is
    // gone (a new or resized buffer, a new scale): all of the scene must be
    // painted again. The strips beside the shown scene are black then.
    virtual Canvas& frame(bool& lost) = 0;
    // The frame as last composed.
    virtual const Canvas& lastFrame() const = 0;
    // Shows the rectangles of the frame (window pixels) that changed.
    virtual void present(const std::vector<Rect>& changed) = 0;
    // Ends a waitEvent under way (it returns nothing) or the next one at
    // once. Any thread may call it, while the front end exists.
    virtual void wake() = 0;
    virtual void setCursor(Cursor c) = 0;
    virtual void setPointerVisible(bool visible) = 0;

    // Front ends driven by a manual clock deliver scripted events at set times.
    virtual std::optional<long long> nextEventTime() const { return std::nullopt; }
    virtual std::optional<Event> takeEventDue(long long) { return std::nullopt; }
};

}  // namespace ui
