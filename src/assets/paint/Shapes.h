// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Shapes as signed distances in scene units (negative inside), and their
// rasterising into grids of any scale.

#include <algorithm>
#include <cmath>
#include <span>

#include "assets/paint/Image.h"
#include "assets/paint/Rows.h"
#include "assets/paint/Vec.h"

namespace paint {

// --- Signed distances -------------------------------------------------------

inline float sdCircle(Vec2 p, Vec2 c, float r) { return length(p - c) - r; }

// Close to the true distance near the outline, which is all the edges need.
inline float sdEllipse(Vec2 p, Vec2 c, Vec2 r) {
    const Vec2 q = p - c;
    const float k0 = std::sqrt((q.x * q.x) / (r.x * r.x) + (q.y * q.y) / (r.y * r.y));
    const float k1 = std::sqrt((q.x * q.x) / (r.x * r.x * r.x * r.x) + (q.y * q.y) / (r.y * r.y * r.y * r.y));
    if (k1 <= 0) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
}

// An ellipse turned by angle (radians) around its centre.
inline float sdEllipse(Vec2 p, Vec2 c, Vec2 r, float angle) {
    return sdEllipse(rotate(p - c, -angle), {}, r);
}

// A box with rounded corners; half is half its size.
inline float sdRoundBox(Vec2 p, Vec2 c, Vec2 half, float radius) {
    const Vec2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A capsule: the segment a-b thickened to radius r.
inline float sdSegment(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    const float dd = dot(ba, ba);
    const float h = dd > 0 ? std::clamp(dot(pa, ba) / dd, 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * h) - r;
}

// A segment whose radius runs from ra at a to rb at b.
inline float sdTaper(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
    const Vec2 pa = p - a, ba = b - a;
    const float dd = dot(ba, ba);
    const float h = dd > 0 ? std::clamp(dot(pa, ba) / dd, 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * h) - (ra + (rb - ra) * h);
}

// A closed polygon, any winding.
inline float sdPolygon(Vec2 p, std::span<const Vec2> v) {
    float d = dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const float h = std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
        const Vec2 b = w - e * h;
        d = std::min(d, dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

inline float opUnion(float a, float b) { return std::min(a, b); }
inline float opCut(float a, float b) { return std::max(a, -b); }
inline float opIntersect(float a, float b) { return std::max(a, b); }
// A union that melts the two shapes together over a width k.
inline float opSmoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

// --- Rasterising ------------------------------------------------------------

// Rectangle in scene units, x1 and y1 exclusive.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline Box boxAround(Vec2 c, float rx, float ry) {
    return {static_cast<int>(std::floor(c.x - rx)) - 2, static_cast<int>(std::floor(c.y - ry)) - 2,
            static_cast<int>(std::ceil(c.x + rx)) + 2, static_cast<int>(std::ceil(c.y + ry)) + 2};
}
inline Box boxAround(Vec2 c, float r) { return boxAround(c, r, r); }
inline Box boxOf(std::span<const Vec2> pts, float pad) {
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {static_cast<int>(std::floor(lo.x - pad)) - 2, static_cast<int>(std::floor(lo.y - pad)) - 2,
            static_cast<int>(std::ceil(hi.x + pad)) + 2, static_cast<int>(std::ceil(hi.y + pad)) + 2};
}
inline Box wholeOf(int w, int h) { return {0, 0, w, h}; }

// The pixels of a picture w x h pixels at scale s that the box (in scene
// units) reaches into, clipped to the picture; at scale 1 the box itself,
// clipped.
inline Box pixelsOf(int w, int h, float s, Box bb) {
    return {std::max(static_cast<int>(std::floor(static_cast<float>(bb.x0) * s)), 0),
            std::max(static_cast<int>(std::floor(static_cast<float>(bb.y0) * s)), 0),
            std::min(static_cast<int>(std::ceil(static_cast<float>(bb.x1) * s)), w),
            std::min(static_cast<int>(std::ceil(static_cast<float>(bb.y1) * s)), h)};
}

// The same for the pixels grid g holds (of a band, only those in its rows).
template <class T>
Box pixelsOf(const Grid<T>& g, Box bb) {
    Box px = pixelsOf(g.width(), g.height(), g.scale(), bb);
    px.y0 = std::max(px.y0, g.top());
    px.y1 = std::min(px.y1, g.bottom());
    return px;
}

// Share of a pixel inside a shape whose centre lies d pixels from the
// outline; soft widens the edge for blurred outlines.
inline float coverage(float d, float soft = 1.0f) { return std::clamp(0.5f - d / soft, 0.0f, 1.0f); }

// Calls fn(x, y, cover, d) for every pixel of the box (clipped to w × h) that
// the shape covers at least partly, at scale 1: x, y are pixels and scene
// units alike.
template <class Sdf, class Fn>
void forEachCovered(int w, int h, Box bb, Sdf&& sdf, Fn&& fn, float soft = 1.0f) {
    const int x0 = std::max(bb.x0, 0), y0 = std::max(bb.y0, 0);
    const int x1 = std::min(bb.x1, w), y1 = std::min(bb.y1, h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = sdf(p);
            const float c = coverage(d, soft);
            if (c > 0) fn(x, y, c, d);
        }
}

// The same over a grid painted at a scale: the box and the shape are in
// scene units, fn gets the pixel (x, y) of the grid, its cover and the
// distance d in scene units. An edge stays one pixel wide at any scale, so
// shapes are as sharp as the grid allows; a softer edge (soft above 1, in
// scene units) widens with the scale.
template <class T, class Sdf, class Fn>
void forEachCovered(const Grid<T>& g, Box bb, Sdf&& sdf, Fn&& fn, float soft = 1.0f) {
    if (g.unscaled()) {
        // Of a band, only its rows.
        bb.y0 = std::max(bb.y0, g.top());
        bb.y1 = std::min(bb.y1, g.bottom());
        forEachCovered(g.width(), g.height(), bb, sdf, fn, soft);
        return;
    }
    const float s = g.scale();
    const float pixelSoft = soft <= 1.0f ? soft : 1.0f + (soft - 1.0f) * s;
    const Box px = pixelsOf(g, bb);
    for (int y = px.y0; y < px.y1; ++y)
        for (int x = px.x0; x < px.x1; ++x) {
            const float d = sdf(g.scenePoint(x, y));
            const float c = coverage(d * s, pixelSoft);
            if (c > 0) fn(x, y, c, d);
        }
}

// Calls fn(x, y, cover, d) for the pixels of row y in px (pixels, from
// pixelsOf) that forEachCovered covers, working them out as it does.
template <class T, class Sdf, class Fn>
void forEachCoveredInRow(const Grid<T>& g, Box px, int y, Sdf&& sdf, Fn&& fn, float soft = 1.0f) {
    const bool one = g.unscaled();
    const float s = g.scale();
    const float pixelSoft = one || soft <= 1.0f ? soft : 1.0f + (soft - 1.0f) * s;
    for (int x = px.x0; x < px.x1; ++x) {
        const float d =
            one ? sdf(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}) : sdf(g.scenePoint(x, y));
        const float c = coverage(one ? d : d * s, pixelSoft);
        if (c > 0) fn(x, y, c, d);
    }
}

// The same with the rows shared among threads (Rows.h), for shapes that
// cover many pixels, each costly: fn must write the pixel it is given and
// nothing else.
template <class T, class Sdf, class Fn>
void forEachCoveredInRows(const Grid<T>& g, Box bb, Sdf&& sdf, Fn&& fn, float soft = 1.0f) {
    const Box px = pixelsOf(g, bb);
    eachRow(px.y0, px.y1, [&](int y) { forEachCoveredInRow(g, px, y, sdf, fn, soft); });
}

// Fills the shape with one colour.
template <class Sdf>
void fillShape(Image& img, Box bb, Sdf&& sdf, Color c, float opacity = 1.0f, float soft = 1.0f) {
    forEachCovered(img, bb, sdf, [&](int x, int y, float cover, float) { blend(img, x, y, c, cover * opacity); },
                   soft);
}

// Fills the shape with shader(x, y, d) -> Color, d being the signed
// distance in scene units and x, y the pixel (img.scenePoint(x, y) is
// where it lies in the scene).
template <class Sdf, class Shader>
void shadeShape(Image& img, Box bb, Sdf&& sdf, Shader&& shader, float opacity = 1.0f, float soft = 1.0f) {
    forEachCovered(img, bb, sdf,
                   [&](int x, int y, float cover, float d) { blend(img, x, y, shader(x, y, d), cover * opacity); },
                   soft);
}

// Clears the flag of every pixel the shape covers at least half of.
template <class Sdf>
void clearCovered(Flags& f, Box bb, Sdf&& sdf) {
    forEachCovered(f, bb, sdf, [&](int x, int y, float cover, float) {
        if (cover >= 0.5f) f.at(x, y) = 0;
    });
}

// Adds the shape to a mask (the larger coverage wins).
template <class Sdf>
void maskShape(Mask& m, Box bb, Sdf&& sdf, float soft = 1.0f) {
    forEachCovered(m, bb, sdf, [&](int x, int y, float cover, float) { m.at(x, y) = std::max(m.at(x, y), cover); },
                   soft);
}

}  // namespace paint
