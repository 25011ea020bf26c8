// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Control.h"

#include "ui/Form.h"

namespace ui {

// Keeps the tree's ownership, geometry and visibility, and turns each visible change into damage
// on the form. Adding a child passes the form down its subtree, which also registers the names
// there. Moves, resizes and visibility changes go through invalidate, which clips the area by
// every ancestor and reports nothing for a control that is not showing.
Control::Control(std::string name, bool windowed) : name_(std::move(name)), windowed_(windowed) {}

Control::~Control() = default;

void Control::attachTo(Form* f) {
    form_ = f;
    if (f) f->registerControl(*this);
    for (const auto& c : children_) c->attachTo(f);
}

void Control::adopt(std::unique_ptr<Control> child) {
    child->parent_ = this;
    Control* raw = child.get();
    children_.push_back(std::move(child));
    paintOrder_.clear();
    for (const auto& c : children_)
        if (!c->windowed_) paintOrder_.push_back(c.get());
    for (const auto& c : children_)
        if (c->windowed_) paintOrder_.push_back(c.get());
    // The child needs its form before it is sized, or the damage from fillParent would reach no
    // window.
    raw->attachTo(form_);
    if (raw->align_ == Align::Client) raw->fillParent();
}

void Control::setBounds(int l, int t, int w, int h) {
    const Rect next{l, t, w, h};
    if (next == bounds_) return;
    const bool resized = next.w != bounds_.w || next.h != bounds_.h;
    // Called on both sides of the assignment: first the area being left, then the area now
    // covered.
    invalidate();
    bounds_ = next;
    invalidate();
    if (resized) {
        alignChildren();
        boundsChanged();
    }
}

void Control::alignChildren() {
    for (const auto& c : children_)
        if (c->align_ == Align::Client) c->fillParent();
}

void Control::fillParent() {
    if (parent_) setBounds(0, 0, parent_->width(), parent_->height());
}

void Control::setAlign(Align a) {
    align_ = a;
    if (a == Align::Client) fillParent();
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    if (v) {
        visible_ = true;
        invalidate();
    } else {
        // Must come before visible_ is cleared, because invalidate reports nothing once the
        // control is hidden.
        invalidate();
        visible_ = false;
        if (Form* f = form()) f->checkFocus();
    }
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    invalidate();
    if (!v)
        if (Form* f = form()) f->checkFocus();
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

Rect Control::windowRect() const {
    if (!parent_) return {0, 0, bounds_.w, bounds_.h};
    const Rect p = parent_->windowRect();
    return {p.x + bounds_.x, p.y + bounds_.y, bounds_.w, bounds_.h};
}

Rect Control::clippedRect() const {
    if (!parent_) return {0, 0, bounds_.w, bounds_.h};
    // A 30 x 20 child at (90, 0) in a 100 x 50 parent at (10, 10) of a large window has window
    // rectangle (100, 10, 30, 20), cut here to a width of 10.
    return intersect(parent_->clippedRect(), windowRect());
}

void Control::paint(PaintContext&, const Rect&, const Rect&) const {}

void Control::click() {
    if (onClick) onClick();
}

void Control::invalidate() const {
    if (!showing()) return;
    const Rect r = clippedRect();
    if (r.empty()) return;
    if (Form* f = form()) f->damage(r);
}

}  // namespace ui
