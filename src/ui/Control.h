// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The base of every visible component: position and size relative to the
// parent's client area, visibility, enabled state, cursor, and the children
// in creation order. Every change that shows on screen reports the area it
// touched to the window, so that only that area is painted again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"
#include "ui/ScreenScale.h"

namespace ui {

class Canvas;
class Form;
class TextRenderer;

enum class Cursor { Default, Arrow, Cross, Hand, IBeam };
enum class Align { None, Client };

// The canvas holds window pixels; the components stand in scene units.
// `scale` maps one to the other (s = 1 and no offset: the same).
struct PaintContext {
    Canvas& canvas;
    TextRenderer& text;
    const class Control* focused;  // nullptr while the window itself has the focus
    ScreenScale scale{};

    // Set by the compositor for the one control it paints straight over
    // pixels not painted yet that stand for this colour (its parent's plain
    // fill, with nothing else beneath): a picture draws its key colour's
    // pixels in it, which is what they would show.
    std::optional<Rgb> plainBeneath{};

    // A rectangle of the scene as the window pixels it covers.
    Rect pixels(const Rect& r) const { return scale.toPixels(r); }
    int pixelX(int u) const { return scale.toPixelX(u); }
    int pixelY(int u) const { return scale.toPixelY(u); }
};

class Control {
public:
    // A windowed control (panel, edit field, button, list) is a child window:
    // it stacks above every picture and label of its parent.
    Control(std::string name, bool windowed);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Control* parent() const { return parent_; }
    bool windowed() const { return windowed_; }
    Form* form() const { return form_; }

    int left() const { return bounds_.x; }
    int top() const { return bounds_.y; }
    int width() const { return bounds_.w; }
    int height() const { return bounds_.h; }
    const Rect& bounds() const { return bounds_; }
    void setLeft(int v) { setBounds(v, bounds_.y, bounds_.w, bounds_.h); }
    void setTop(int v) { setBounds(bounds_.x, v, bounds_.w, bounds_.h); }
    void setWidth(int v) { setBounds(bounds_.x, bounds_.y, v, bounds_.h); }
    void setHeight(int v) { setBounds(bounds_.x, bounds_.y, bounds_.w, v); }
    void setPosition(int l, int t) { setBounds(l, t, bounds_.w, bounds_.h); }
    void setBounds(int l, int t, int w, int h);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor c) { cursor_ = c; }
    Align align() const { return align_; }
    void setAlign(Align a);

    // Visible itself and every parent visible.
    bool showing() const;
    // Unclipped rectangle in window coordinates.
    Rect windowRect() const;
    // What of it the parents let show, in window coordinates.
    Rect clippedRect() const;

    const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
    // Pictures and labels first, then child windows, each in creation order.
    const std::vector<Control*>& paintOrder() const { return paintOrder_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }

    // Painting: area is the control's rectangle in the scene's coordinates
    // (from the window's top-left corner), clip the part of the canvas to
    // paint, in window pixels (inside ctx.pixels(area)).
    virtual void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const;
    // True when paint covers every pixel of the control's rectangle.
    virtual bool opaque() const { return false; }
    // The part of the control's rectangle, in its own units from its
    // top-left corner, whose every pixel paint covers: the whole of an
    // opaque control, none of most others.
    virtual Rect opaqueArea() const { return opaque() ? Rect{0, 0, width(), height()} : Rect{}; }
    // The one colour paint fills the whole rectangle with, when that is all
    // it paints (a form, a panel); nothing for others.
    virtual std::optional<Rgb> plainColour() const { return std::nullopt; }
    // A control that paints every pixel of a part of its rectangle but
    // those of one colour, which it leaves out (a transparent picture): that
    // part, in its own units as opaqueArea. Painted with plainBeneath set
    // (see PaintContext), it paints every pixel of it. None for others.
    virtual Rect keyedArea() const { return {}; }
    // The cursor a child window shows when it keeps the default one.
    virtual Cursor classCursor() const { return Cursor::Arrow; }

    std::function<void()> onClick;
    virtual void click();

    // Reports the control's visible area as changed.
    void invalidate() const;

protected:
    virtual void boundsChanged() {}
    void setRootForm(Form* f) { form_ = f; }

private:
    void adopt(std::unique_ptr<Control> child);
    void alignChildren();
    void fillParent();
    void attachTo(Form* f);

    std::string name_;
    bool windowed_;
    Control* parent_ = nullptr;
    Form* form_ = nullptr;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    Cursor cursor_ = Cursor::Default;
    Align align_ = Align::None;
    std::vector<std::unique_ptr<Control>> children_;
    std::vector<Control*> paintOrder_;
};

}  // namespace ui
