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

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"

namespace ui {

class Canvas;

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

private:
    int toLogical(int v) const;
};

// The first size of a window on a desktop whose usable area is w x h: the
// design size at the largest scale that fits it (rounded down), never
// below MinimumWindow; the usable area itself without a design
// size.
Rect firstWindowSize(const ScaleRule& rule, int usableW, int usableH);

// Fills the window pixels `w` (inside the shown picture) of a window buffer
// of 32-bit pixels (rows `stride` pixels apart, `origin` the buffer's
// first pixel in window coordinates) from the scene, filtered: bilinear
// where the scene is enlarged, the average of the covered area where it is
// shrunk.
class SceneResampler {
public:
    void setScale(const ScreenScale& scale);
    void resample(const Canvas& scene, const Rect& w, std::uint32_t* buffer, int stride, int originX = 0,
                  int originY = 0) const;

private:
    struct Taps {
        int first = 0;  // first scene pixel
        int count = 0;  // 1 .. 3
        std::uint16_t weight[3]{};  // sum 256
    };
    static std::vector<Taps> taps(int shown, int logical, double s);
    ScreenScale scale_;
    std::vector<Taps> columns_;
    std::vector<Taps> rows_;
};

}  // namespace ui
