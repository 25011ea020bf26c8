// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Form.h"

#include "ui/Canvas.h"
#include "ui/Edit.h"

namespace ui {

// Ties the component tree to one window: the form is its own root, so controls added below it
// inherit the form, are found by name and send their damage here. Focus moves only to a control
// that is showing and enabled, and falls back to the window when that ends.
Form::Form(std::string name, Clock& clock, TextRenderer& text)
    : Control(std::move(name), true), clock_(clock), text_(text) {
    setRootForm(this);
    registerControl(*this);
}

void Form::setColor(Rgb c) {
    if (c == color_) return;
    color_ = c;
    invalidate();
}

void Form::setFocus(Control* c) {
    if (c == this) c = nullptr;
    if (c && !(c->showing() && c->enabled())) return;
    // Focusing the same control again changes nothing, so an edit field keeps its selection.
    if (c == focused_) return;
    if (focused_) focused_->invalidate();
    focused_ = c;
    if (auto* e = dynamic_cast<Edit*>(c)) e->takeFocus();
    if (c) c->invalidate();
}

void Form::checkFocus() {
    if (focused_ && !(focused_->showing() && focused_->enabled())) {
        focused_->invalidate();
        focused_ = nullptr;
    }
}

void Form::registerControl(Control& c) { names_[c.name()] = &c; }

Control* Form::find(const std::string& name) const {
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : it->second;
}

Timer& Form::addTimer(const std::string& name, int interval, bool enabled) {
    // Held by pointer, so the returned reference stays valid when the list grows.
    timers_.push_back(std::make_unique<Timer>(name, clock_, interval, enabled));
    return *timers_.back();
}

Timer& Form::timer(const std::string& name) const {
    for (const auto& t : timers_)
        if (t->name() == name) return *t;
    throw std::logic_error("no timer named " + name);
}

void Form::maximize() {
    if (!maximizer) return;
    const Rect r = maximizer();
    resizeWindow(r.w, r.h);
}

void Form::resizeWindow(int w, int h) {
    if (w == width() && h == height()) return;
    setBounds(0, 0, w, h);
    // Covers a hidden form as well, for which setBounds reports no damage.
    dirty_.add({0, 0, w, h});
    // Runs last, so the handler sees the new size with client-aligned children already fitted.
    if (onResize) onResize();
}

void Form::paint(PaintContext& ctx, const Rect& area, const Rect& clip) const {
    ctx.canvas.fill(ctx.pixels(area), color_, clip);
}

}  // namespace ui
