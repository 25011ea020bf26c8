// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A framebuffer and the few drawing operations the compositor needs, each
// clipped to a rectangle. It owns its pixels, or paints straight into memory
// that someone else owns (the window's own buffer), rows `stride` apart.

#include <cstdint>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace ui {

// Coverage of a rendered text, one byte per pixel.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h) { resize(w, h); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Pixels of its own, w x h, black.
    void resize(int w, int h);
    // Paints into `pixels` (w x h, rows `stride` pixels apart), owned by the
    // caller and kept alive while this canvas uses them.
    void borrow(Rgb* pixels, int w, int h, int stride);
    bool borrowed() const { return own_.empty() && pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    Rgb pixel(int x, int y) const { return pixels_[index(x, y)]; }
    const Rgb* row(int y) const { return pixels_ + index(0, y); }

    void fill(const Rect& r, Rgb color, const Rect& clip);
    // Fills everything of the canvas outside `inner`.
    void fillAround(const Rect& inner, Rgb color);
    // Draws the bitmap unscaled with its top-left corner at (x, y); when keyed,
    // pixels of the key colour are left out.
    void blit(const Bitmap& b, int x, int y, const Rect& clip, bool keyed, Rgb key);
    // The same, with the key colour's pixels drawn in `beneath` instead: what
    // the keyed picture shows over a fill of that colour, without the fill.
    void blitOnto(const Bitmap& b, int x, int y, const Rect& clip, Rgb key, Rgb beneath);
    // Scales the bitmap to dst (nearest neighbour).
    void blitStretched(const Bitmap& b, const Rect& dst, const Rect& clip, bool keyed, Rgb key);
    // Like blitStretched, each pixel laid over what is there with the
    // opacity alpha (0 .. 255).
    void blitFaded(const Bitmap& b, const Rect& dst, const Rect& clip, bool keyed, Rgb key, int alpha);
    void blend(const AlphaMask& m, int x, int y, Rgb color, const Rect& clip);
    void frame(const Rect& r, Rgb color, const Rect& clip);

private:
    // blit and blitOnto: the key's pixels left out, or drawn in *beneath.
    void blitRows(const Bitmap& b, int x, int y, const Rect& clip, bool keyed, Rgb key, const Rgb* beneath);
    // put(canvas pixel, bitmap pixel) for every pixel of dst inside the clip
    // and the canvas, the bitmap scaled to dst (nearest neighbour).
    template <class Put>
    void eachStretched(const Bitmap& b, const Rect& dst, const Rect& clip, Put&& put) {
        if (b.empty() || dst.empty()) return;
        const Rect a = intersect(intersect(dst, clip), bounds());
        if (a.empty()) return;
        b.ready();
        for (int row = a.y; row < a.bottom(); ++row) {
            const int sy = static_cast<int>(static_cast<long long>(row - dst.y) * b.height / dst.h);
            Rgb* out = &pixels_[index(a.x, row)];
            for (int col = a.x; col < a.right(); ++col) {
                const int sx = static_cast<int>(static_cast<long long>(col - dst.x) * b.width / dst.w);
                put(out[col - a.x], b.at(sx, sy));
            }
        }
    }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) + static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    Rgb* pixels_ = nullptr;
    std::vector<Rgb> own_;
};

}  // namespace ui
