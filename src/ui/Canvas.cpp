// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Canvas.h"

#include <algorithm>
#include <cstring>

namespace ui {

void Canvas::resize(int w, int h) {
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    stride_ = width_;
    own_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    pixels_ = own_.data();
}

void Canvas::borrow(Rgb* pixels, int w, int h, int stride) {
    own_ = {};
    pixels_ = pixels;
    width_ = pixels ? std::max(0, w) : 0;
    height_ = pixels ? std::max(0, h) : 0;
    stride_ = std::max(width_, stride);
}

void Canvas::fill(const Rect& r, Rgb color, const Rect& clip) {
    const Rect a = intersect(intersect(r, clip), bounds());
    for (int y = a.y; y < a.bottom(); ++y) {
        Rgb* row = &pixels_[index(a.x, y)];
        std::fill(row, row + a.w, color);
    }
}

void Canvas::fillAround(const Rect& inner, Rgb color) {
    const Rect in = intersect(inner, bounds());
    if (in.empty()) {
        fill(bounds(), color, bounds());
        return;
    }
    fill({0, 0, width_, in.y}, color, bounds());
    fill({0, in.bottom(), width_, height_ - in.bottom()}, color, bounds());
    fill({0, in.y, in.x, in.h}, color, bounds());
    fill({in.right(), in.y, width_ - in.right(), in.h}, color, bounds());
}

namespace {

// One row of a keyed picture: every pixel but the key colour's, which
// shows what the canvas holds there, or `beneath` when given. Eight pixels
// at a time in vector registers, each the picture's or the other by a
// mask, instead of one branch a pixel: the large keyed pictures (the
// ghosts, the backdrop) go through here at every repaint. On x86-64 it is
// built for the processors with wider vector registers too, picked once
// when the program loads; both give the same pixels.
using Pixels8 = Rgb __attribute__((vector_size(8 * sizeof(Rgb))));
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void keyedRow(Rgb* dst, const Rgb* src, int n, Rgb key, const Rgb* beneath) {
    int i = 0;
    const Pixels8 plain = beneath ? Pixels8{} + *beneath : Pixels8{};
    for (; i + 8 <= n; i += 8) {
        Pixels8 s, d = plain;
        std::memcpy(&s, src + i, sizeof s);
        if (!beneath) std::memcpy(&d, dst + i, sizeof d);
        const Pixels8 shown = reinterpret_cast<Pixels8>(s != key);  // all ones where not the key
        d = (s & shown) | (d & ~shown);
        std::memcpy(dst + i, &d, sizeof d);
    }
    for (; i < n; ++i) {
        if (src[i] != key)
            dst[i] = src[i];
        else if (beneath)
            dst[i] = *beneath;
    }
}

}  // namespace

void Canvas::blitRows(const Bitmap& b, int x, int y, const Rect& clip, bool keyed, Rgb key, const Rgb* beneath) {
    const Rect a = intersect(intersect(Rect{x, y, b.width, b.height}, clip), bounds());
    if (a.empty()) return;
    b.ready();
    for (int row = a.y; row < a.bottom(); ++row) {
        const Rgb* src = &b.pixels[static_cast<std::size_t>(row - y) * static_cast<std::size_t>(b.width) +
                                   static_cast<std::size_t>(a.x - x)];
        Rgb* dst = &pixels_[index(a.x, row)];
        if (!keyed) {
            std::memcpy(dst, src, static_cast<std::size_t>(a.w) * sizeof(Rgb));
        } else {
            keyedRow(dst, src, a.w, key, beneath);
        }
    }
}

void Canvas::blit(const Bitmap& b, int x, int y, const Rect& clip, bool keyed, Rgb key) {
    blitRows(b, x, y, clip, keyed, key, nullptr);
}

void Canvas::blitOnto(const Bitmap& b, int x, int y, const Rect& clip, Rgb key, Rgb beneath) {
    // Over its own key colour the picture is its pixels as they are.
    blitRows(b, x, y, clip, key != beneath, key, &beneath);
}

void Canvas::blitStretched(const Bitmap& b, const Rect& dst, const Rect& clip, bool keyed, Rgb key) {
    eachStretched(b, dst, clip, [&](Rgb& out, Rgb c) {
        if (!keyed || c != key) out = c;
    });
}

void Canvas::blitFaded(const Bitmap& b, const Rect& dst, const Rect& clip, bool keyed, Rgb key, int alpha) {
    if (alpha <= 0) return;
    const int al = alpha > 255 ? 255 : alpha;
    eachStretched(b, dst, clip, [&](Rgb& d, Rgb c) {
        if (keyed && c == key) return;
        d = rgb((red(c) * al + red(d) * (255 - al)) / 255, (green(c) * al + green(d) * (255 - al)) / 255,
                (blue(c) * al + blue(d) * (255 - al)) / 255);
    });
}

void Canvas::blend(const AlphaMask& m, int x, int y, Rgb color, const Rect& clip) {
    const Rect a = intersect(intersect(Rect{x, y, m.width, m.height}, clip), bounds());
    const int cr = red(color), cg = green(color), cb = blue(color);
    for (int row = a.y; row < a.bottom(); ++row) {
        const std::uint8_t* src = &m.alpha[static_cast<std::size_t>(row - y) * static_cast<std::size_t>(m.width) +
                                           static_cast<std::size_t>(a.x - x)];
        Rgb* dst = &pixels_[index(a.x, row)];
        for (int i = 0; i < a.w; ++i) {
            const int al = src[i];
            if (al == 0) continue;
            if (al == 255) {
                dst[i] = color;
                continue;
            }
            const Rgb d = dst[i];
            dst[i] = rgb((cr * al + red(d) * (255 - al)) / 255, (cg * al + green(d) * (255 - al)) / 255,
                         (cb * al + blue(d) * (255 - al)) / 255);
        }
    }
}

void Canvas::frame(const Rect& r, Rgb color, const Rect& clip) {
    fill({r.x, r.y, r.w, 1}, color, clip);
    fill({r.x, r.bottom() - 1, r.w, 1}, color, clip);
    fill({r.x, r.y, 1, r.h}, color, clip);
    fill({r.right() - 1, r.y, 1, r.h}, color, clip);
}

}  // namespace ui
