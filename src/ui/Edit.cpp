// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Edit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/Canvas.h"
#include "ui/Colors.h"
#include "ui/Keys.h"
#include "ui/TextRenderer.h"

namespace ui {
namespace {

// The text without its control characters.
std::string printable(const std::string& text) {
    std::string out;
    // The cast keeps bytes from 0x80 up: where char is signed, 0xE9 would compare as -23 and be
    // dropped as a control character.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out.push_back(c);
    return out;
}

}  // namespace

void Edit::setText(const std::string& t) {
    text_ = printable(t);
    selStart_ = 0;
    selLength_ = 0;
    invalidate();
}

void Edit::setFont(const Font& f) {
    font_ = f;
    invalidate();
}

void Edit::selectAll() {
    caretAtStart_ = false;
    selStart_ = 0;
    selLength_ = static_cast<int>(text_.size());
    invalidate();
}

void Edit::takeFocus() {
    // Forgets earlier presses, so that a key still down from before counts as held from before
    // when it repeats.
    pressed_.reset();
    selectAll();
}

// keyDown sets a key's bit on its first press, so a repeat without the bit began before the field
// had the focus. Keys outside 1 to 255 have no bit and are never held back here.
bool Edit::heldFromBefore(int key, bool repeat) const {
    if (!repeat || key <= 0 || key >= static_cast<int>(pressed_.size())) return false;
    return !pressed_.test(static_cast<std::size_t>(key));
}

void Edit::eraseSelection() {
    text_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    selLength_ = 0;
}

// Extending keeps the end opposite the caret fixed. With start 1, length 2 and the caret at the
// end, the anchor is 1: moving to 0 gives start 0, length 1 and the caret at the start. Moving on
// to 2 finds the anchor at 0 + 1 = 1 again and gives start 1, length 1.
void Edit::moveCaret(int to, bool extend) {
    const int len = static_cast<int>(text_.size());
    to = std::clamp(to, 0, len);
    if (!extend) {
        selStart_ = to;
        selLength_ = 0;
        caretAtStart_ = false;
        return;
    }
    const int anchor = caretAtStart_ ? selStart_ + selLength_ : selStart_;
    selStart_ = std::min(anchor, to);
    selLength_ = std::abs(to - anchor);
    caretAtStart_ = to < anchor;
}

void Edit::keyDown(int key, bool repeat, KeyMods mods) {
    if (holdsBack && holdsBack(key)) return;
    if (heldFromBefore(key, repeat)) return;
    // Recorded before the handler can change the key to 0; otherwise the repeats of a key it
    // swallowed would be taken for ones held from before and not reach it.
    if (!repeat && key > 0 && key < static_cast<int>(pressed_.size())) pressed_.set(static_cast<std::size_t>(key));
    if (onKeyDown) onKeyDown(key);
    // Tested after the handler, which thus hears keys in a disabled field too. The length and
    // caret are read later still, as the handler may have changed the text.
    if (!enabled()) return;
    const int len = static_cast<int>(text_.size());
    const int caret = caretAtStart_ ? selStart_ : selStart_ + selLength_;
    if (mods.ctrl && key == 'A') {
        selectAll();
        return;
    }
    if (mods.shift) {
        switch (key) {
        case vk::Left: moveCaret(caret - 1, true); break;
        case vk::Right: moveCaret(caret + 1, true); break;
        case vk::Home: moveCaret(0, true); break;
        case vk::End: moveCaret(len, true); break;
        default: break;
        }
        // Only these four keys end here; another shifted key, such as Shift+Backspace, goes on to
        // the plain editing below.
        if (key == vk::Left || key == vk::Right || key == vk::Home || key == vk::End) {
            invalidate();
            return;
        }
    }
    switch (key) {
    case vk::Back:
        if (selLength_ > 0) {
            eraseSelection();
        } else if (selStart_ > 0) {
            text_.erase(static_cast<std::size_t>(selStart_ - 1), 1);
            --selStart_;
        }
        break;
    case vk::Delete:
        if (selLength_ > 0)
            eraseSelection();
        else if (selStart_ < len)
            text_.erase(static_cast<std::size_t>(selStart_), 1);
        break;
    case vk::Left:
        // With a selection the arrows only collapse it to the side they point to: start 2 and
        // length 3 give 2 for Left and 5 for Right.
        selStart_ = selLength_ > 0 ? selStart_ : std::max(0, selStart_ - 1);
        selLength_ = 0;
        break;
    case vk::Right:
        selStart_ = selLength_ > 0 ? selStart_ + selLength_ : std::min(len, selStart_ + 1);
        selLength_ = 0;
        break;
    case vk::Home:
        selStart_ = 0;
        selLength_ = 0;
        break;
    case vk::End:
        selStart_ = len;
        selLength_ = 0;
        break;
    default:
        return;
    }
    caretAtStart_ = false;
    invalidate();
}

void Edit::textInput(const std::string& latin1, int key, bool repeat) {
    if (!enabled() || heldFromBefore(key, repeat)) return;
    if (key != 0 && holdsBack && holdsBack(key)) return;
    std::string clean = printable(latin1);
    if (maxLength_ > 0) {
        // The selected text counts as free room, since typing replaces it: a limit of 8 with 8
        // characters, 3 of them selected, leaves 3. Text set beyond the limit can make this
        // negative, which the clamp turns into 0.
        const int room = maxLength_ - (static_cast<int>(text_.size()) - selLength_);
        clean.resize(static_cast<std::size_t>(std::clamp(room, 0, static_cast<int>(clean.size()))));
    }
    // Leaves before the selection is erased, so that refused typing does not delete it.
    if (clean.empty()) return;
    eraseSelection();
    caretAtStart_ = false;
    // Erasing leaves selStart_ where the selection began, which is where the new text belongs.
    text_.insert(static_cast<std::size_t>(selStart_), clean);
    selStart_ += static_cast<int>(clean.size());
    invalidate();
}

void Edit::paint(PaintContext& ctx, const Rect& area, const Rect& clip) const {
    Canvas& cv = ctx.canvas;
    const double s = ctx.scale.s;
    const Rect box = ctx.pixels(area);
    const Rect c = intersect(box, clip);
    const auto fill = [&](const Rect& r, Rgb color) { cv.fill(ctx.pixels(r), color, c); };
    const bool focused = ctx.focused == this;
    cv.fill(box, enabled() ? color::White : color::ButtonFace, c);
    // Sunken border.
    fill({area.x, area.y, area.w, 1}, color::Grey);
    fill({area.x, area.y, 1, area.h}, color::Grey);
    fill({area.x + 1, area.y + 1, area.w - 2, 1}, rgb(64, 64, 64));
    fill({area.x + 1, area.y + 1, 1, area.h - 2}, rgb(64, 64, 64));
    fill({area.x, area.bottom() - 1, area.w, 1}, color::White);
    fill({area.right() - 1, area.y, 1, area.h}, color::White);

    // Text, selection and caret are clipped to this area, two units in from each edge, so they
    // cannot overwrite the border.
    const Rect inner = intersect(c, ctx.pixels({area.x + 2, area.y + 2, area.w - 4, area.h - 4}));
    const Rgb textColor = enabled() ? font_.color : color::Grey;
    // The text and the caret's place are measured in the text as rendered
    // at the window's scale, in window pixels.
    const int x0 = ctx.pixelX(area.x + 4);
    const auto prefixWidth = [&](int n) {
        return n <= 0 ? 0 : ctx.text.render(font_, text_.substr(0, static_cast<std::size_t>(n)), s).width;
    };
    // Measured before the whole text is rendered: a rendering lasts only
    // until the renderer's next call.
    const int sx = focused ? x0 + prefixWidth(selStart_) : x0;
    const int ex = focused && selLength_ > 0 ? x0 + prefixWidth(selStart_ + selLength_) : sx;
    const AlphaMask& whole = ctx.text.render(font_, text_, s);
    // A rendering without height falls back to the scaled font height, so that the line can still
    // be centred.
    const int lineHeight = whole.height > 0 ? whole.height : static_cast<int>(std::lround(font_.height * s));
    const int y = box.y + (box.h - lineHeight) / 2;
    cv.blend(whole, x0, y, textColor, inner);
    const int top = ctx.pixelY(area.y + 3), bottom = ctx.pixelY(area.bottom() - 3);
    if (focused && selLength_ > 0) {
        const Rect sel = intersect(inner, {sx, top, ex - sx, bottom - top});
        cv.fill(sel, color::Navy, inner);
        // Draws the whole text again at the same place, clipped to the selection, so the white
        // letters fall exactly on the dark ones.
        cv.blend(whole, x0, y, color::White, sel);
    } else if (focused) {
        // One scene unit wide in window pixels, but at least one pixel, so that a scaled-down
        // window still shows the caret.
        const int caret = std::max(1, ctx.pixelX(area.x + 1) - ctx.pixelX(area.x));
        cv.fill({sx, top, caret, bottom - top}, color::Black, inner);
    }
}

}  // namespace ui
