// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The main window: the root of the component tree, its colour, its keyboard
// focus, its timers, and the handlers bound to its own events.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Clock.h"
#include "ui/Control.h"
#include "ui/DirtyRegion.h"
#include "ui/Gamepad.h"
#include "ui/ScaledPictures.h"
#include "ui/ScreenScale.h"
#include "ui/Timer.h"

namespace ui {

class TextRenderer;

class Form : public Control {
public:
    Form(std::string name, Clock& clock, TextRenderer& text);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { caption_ = std::move(c); }
    Rgb color() const { return color_; }
    void setColor(Rgb c);
    // Where and how large the window is before it is maximised.
    Rect storedBounds;
    Bitmap icon;
    // The size the scene is drawn for and how the window scales it: the
    // form is laid out at the window's size divided by the scale (a design
    // size of 0 x 0: never scaled).
    ScaleRule scaleRule;

    Clock& clock() const { return clock_; }
    TextRenderer& text() const { return text_; }

    // Keyboard focus: nullptr while the window holds it itself.
    Control* focused() const { return focused_; }
    void setFocus(Control* c);
    void focusWindow() { setFocus(nullptr); }
    // Gives the focus back to the window when the focused control is hidden
    // or disabled.
    void checkFocus();

    void registerControl(Control& c);
    Control* find(const std::string& name) const;
    template <class T>
    T& get(const std::string& name) const {
        T* c = dynamic_cast<T*>(find(name));
        if (!c) throw std::logic_error("no component named " + name);
        return *c;
    }

    Timer& addTimer(const std::string& name, int interval, bool enabled);
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
    Timer& timer(const std::string& name) const;

    void damage(const Rect& r) { dirty_.add(r); }
    DirtyRegion& dirty() { return dirty_; }
    // The pictures as drawn at the window's scale (see ScaledPictures.h).
    ScaledPictures& scaledPictures() { return scaledPictures_; }

    std::function<void()> onCreate;
    std::function<void()> onActivate;
    std::function<void()> onResize;
    std::function<void(int key)> onKeyDown;
    // While onKeyDown runs: the key is a repeat of one held down.
    bool keyRepeating() const { return keyRepeating_; }
    void setKeyRepeating(bool v) { keyRepeating_ = v; }
    // The window lost the keyboard focus, or was minimised.
    std::function<void()> onDeactivate;
    // Seen before any other handler, wherever the focus is: returns true
    // when it took the key.
    std::function<bool(int key, bool alt)> onShortcut;
    // Whether the mouse pointer may hide now; it hides after
    // pointerHideAfter ms without motion and shows at the next motion.
    std::function<bool()> pointerMayHide;
    int pointerHideAfter = 2000;
    // The key a gamepad button stands for at this moment (0: none); the
    // key then goes where a key of the keyboard goes.
    std::function<int(PadButton button)> onPadButton;
    std::function<void()> onPadRemoved;

    // Places the window over the whole screen; the size change runs onResize
    // before this returns.
    void maximize();
    std::function<Rect()> maximizer;
    // The window's client area has a new size: runs onResize when it changed.
    void resizeWindow(int w, int h);

    void close() { closed_ = true; }
    bool closed() const { return closed_; }

    void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const override;
    bool opaque() const override { return true; }
    std::optional<Rgb> plainColour() const override { return color_; }

private:
    bool keyRepeating_ = false;
    std::string caption_;
    Rgb color_ = 0;
    Clock& clock_;
    TextRenderer& text_;
    Control* focused_ = nullptr;
    std::map<std::string, Control*> names_;
    std::vector<std::unique_ptr<Timer>> timers_;
    DirtyRegion dirty_;
    ScaledPictures scaledPictures_;
    bool closed_ = false;
};

}  // namespace ui
