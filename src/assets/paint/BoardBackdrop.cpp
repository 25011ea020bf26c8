// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// imggameback, the tablet behind the board, and Imageback2, the same tablet
// with a face that the lightning reveals in it.

#include "assets/paint/BoardBackdrop.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "assets/paint/BlurredRows.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/InBands.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Resample.h"
#include "assets/paint/Tablet.h"

namespace paint {

namespace {

// Rows of the tablet painted at a time: its bands are quick to paint, so
// thin ones cost little more time and hold little.
constexpr int kTabletRows = 64;

}  // namespace

Image boardTablet(double s) {
    Image img = Image::scaled(kBoardWidth, kBoardHeight, s);
    paintBoardTablet(img);
    return img;
}

void paintBoardTablet(Image& img) {
    paintStoneTablet(img, 1931);
    // A carved rosette in each corner, inside the groove.
    Mask carving = engravingOf(img);
    const float w = kBoardWidth, h = kBoardHeight;
    for (const Vec2 corner : {Vec2{32, 32}, Vec2{w - 32, 32}, Vec2{32, h - 32}, Vec2{w - 32, h - 32}}) {
        const Box bb = boxAround(corner, 40);
        maskShape(carving, bb, [&](Vec2 p) {
            const float ring = std::abs(sdCircle(p, corner, 14)) - 1.1f;
            const float inner = std::abs(sdCircle(p, corner, 8)) - 0.9f;
            const float dot = sdCircle(p, corner, 2.5f);
            return std::min({ring, inner, dot});
        });
    }
    engrave(img, carving, 0, 0, 0.55f, grey(0.06f));
}

void paintBoardBackdropRows(double s, RowSink& to) {
    const Image shape = Image::band(kBoardWidth, kBoardHeight, s, 0, 0);
    paintInBands(shape.width(), shape.height(), to, [s](int top, int rows, std::span<ui::Rgb> out) {
        Image band = Image::band(kBoardWidth, kBoardHeight, s, top, rows);
        paintBoardTablet(band);
        finishRows(band, out);
    }, kTabletRows);
}


namespace {

// The face that the lightning reveals in the tablet.
GhostFace tabletFace() {
    GhostFace face;
    face.centre = {220, 260};
    face.radius = {150, 205};
    face.mouthOpen = 1.2f;
    face.mouthWidth = 1.2f;
    face.bloodTears = true;
    face.eyeSize = 1.2f;
    face.eyeSlant = 0.3f;
    face.jaw = 0.45f;
    face.light = hex(0xB8D0E4);
    face.opacity = 0.8f;
    face.eyeLight = hex(0x700A0A);
    face.seed = 666;
    return face;
}

// The face seems to glow out of the stone: a haze first, then the face.
// The haze is the face painted alone and blurred over 30 units, with no
// detail finer than that, so above the tablet's own size it is painted at
// that size and spread smoothly over the larger grid. Its rows are painted
// and blurred as the tablet's bands come to need them, top to bottom.
class FaceHaze {
public:
    FaceHaze(const GhostFace& face, double s)
        : rows_(kBoardWidth, kBoardHeight, std::min(s, 1.0), 30, kTabletRows,
                [&face](Image& band) { paintGhostFace(band, nullptr, face); }) {}

    // Adds the haze to the rows the band holds.
    void addTo(Image& band) {
        const bool spread = band.exactScale() > 1.0;
        for (int y = band.top(); y < band.bottom(); ++y) {
            Color* px = &band.at(0, y);
            if (!spread) {
                const Color* haze = rows_.blurred(y);
                for (int x = 0; x < band.width(); ++x) px[x] = px[x] + haze[x] * 0.35f;
                continue;
            }
            const SpreadRows r = spreadRowsOf(rows_.height(), band, y);
            spreadRow(row(r.above), row(r.below), rows_.width(), r.t, band, y,
                      [px](int x, Color c) { px[x] = px[x] + c * 0.35f; });
        }
    }

private:
    // Row y of the haze, y no higher than the last one asked for: the
    // blurred rows are kept two at a time, the two the spread reads.
    const Color* row(int y) {
        while (last_ < y) {
            std::swap(before_, latest_);
            const Color* next = rows_.blurred(++last_);
            latest_.assign(next, next + rows_.width());
        }
        if (y == last_) return latest_.data();
        if (y == last_ - 1) return before_.data();
        throw std::logic_error("the face's haze read out of order");
    }

    BlurredRows<Color> rows_;
    std::vector<Color> before_, latest_;  // rows last_ - 1 and last_
    int last_ = -1;
};

}  // namespace

void paintFaceBackdropRows(double s, RowSink& to) {
    const GhostFace face = tabletFace();
    FaceHaze haze(face, s);
    // Towards the edges the face fades out completely, so the stone there is
    // the very same as on the calm tablet. The distance to the border is
    // taken from the scene point at a pixel's top-left corner, which at the
    // tablet's own size is the pixel's own number.
    const float right = static_cast<float>(kBoardWidth - 1), bottom = static_cast<float>(kBoardHeight - 1);
    const Image shape = Image::band(kBoardWidth, kBoardHeight, s, 0, 0);
    paintInBands(shape.width(), shape.height(), to, [&](int top, int rows, std::span<ui::Rgb> out) {
        Image calm = Image::band(kBoardWidth, kBoardHeight, s, top, rows);
        paintBoardTablet(calm);
        Image img = calm;
        haze.addTo(img);
        paintGhostFace(img, nullptr, face);
        for (int y = img.top(); y < img.bottom(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const Vec2 p = img.scenePoint(x, y) - Vec2{0.5f, 0.5f};
                const float edge = std::min({p.x, p.y, right - p.x, bottom - p.y});
                img.at(x, y) = mix(calm.at(x, y), img.at(x, y), smoothstep(32.0f, 90.0f, edge));
            }
        finishRows(img, out);
    }, kTabletRows);
}


}  // namespace paint
