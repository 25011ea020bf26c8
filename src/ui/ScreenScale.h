// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// How a window shows a scene drawn for a design size: at a real scale s,
// the scaled picture in the middle of the window with black around it.
// The scene is laid out at the window's size divided by s, the logical
// size, so everything above the front end sees scene units only.
//
// Three rules choose s (the player's `picture=` setting):
//   Margins  the largest s at which the logical size is still at least the
//            roomy size (the scene and room around it), but never less
//            than the scene's own size allows;
//   Fill     the scene as large as the window allows;
//   Actual   the scene at its own size, shrunk only to fit.
// Below MinScale the scene is shown at MinScale and cropped.

#include <optional>
#include <string_view>

#include "ui/Geometry.h"

namespace ui {

enum class PictureScale { Margins, Fill, Actual };

// The setting's words: "margins", "fill", "actual"; nothing for others.
std::optional<PictureScale> pictureScaleNamed(std::string_view word);
std::string_view pictureScaleName(PictureScale p);

struct ScaleRule {
    PictureScale picture = PictureScale::Margins;
    int designW = 0;  // 0 x 0: never scaled
    int designH = 0;
    int roomW = 0;    // Margins: the logical size wanted at least
    int roomH = 0;
};

inline constexpr double MinScale = 0.5;

struct ScreenScale {
    double s = 1.0;
    int logicalW = 0;
    int logicalH = 0;
    // Where the scaled picture starts in the window (the middle of the
    // logical size, rounded down as the layout does, at the window's
    // middle), and its size there.
    int offsetX = 0;
    int offsetY = 0;
    int shownW = 0;
    int shownH = 0;

    // The scale the rule gives a w x h window (before MinScale).
    static double choose(const ScaleRule& rule, int windowW, int windowH);
    static ScreenScale fit(int windowW, int windowH, const ScaleRule& rule);

    bool unscaled() const { return s == 1.0; }
    // A window position to the scene's (rounded down, so the spare border
    // lies outside the scene).
    int toLogicalX(int x) const { return toLogical(x - offsetX); }
    int toLogicalY(int y) const { return toLogical(y - offsetY); }
    // The window pixels a rectangle of the scene reaches (rounded outwards),
    // inside the shown picture.
    Rect toWindow(const Rect& r) const;
    // Where an edge at scene unit u lands in the window: the offset plus
    // u * s rounded to the nearest pixel. Every rectangle is drawn between
    // its edges' pixels, so neighbours meet with no gap and no overlap.
    int toPixelX(int u) const { return offsetX + edge(u); }
    int toPixelY(int u) const { return offsetY + edge(u); }
    Rect toPixels(const Rect& r) const {
        const int x = toPixelX(r.x), y = toPixelY(r.y);
        return {x, y, toPixelX(r.right()) - x, toPixelY(r.bottom()) - y};
    }

private:
    int toLogical(int v) const;
    int edge(int u) const;
};

// The first size of a window on a desktop whose usable area is w x h: the
// design size at the largest scale that fits it (rounded down), never
// below MinimumWindow; the usable area itself without a design
// size.
Rect firstWindowSize(const ScaleRule& rule, int usableW, int usableH);

}  // namespace ui
