// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Graveyard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "assets/paint/Blur.h"
#include "assets/paint/Candle.h"
#include "assets/paint/Engravings.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/Ivy.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Lit.h"
#include "assets/paint/Monuments.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Rows.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/Silhouettes.h"
#include "assets/paint/Tablet.h"

namespace paint {

namespace {

constexpr float kW = kSceneWidth, kH = kSceneHeight;
constexpr float kFrame = 14.0f;
constexpr Vec2 kMoon{1090, 112};
constexpr float kMoonRadius = 50;
const Lighting kMoonlight{};

// Top of the wall at x: a broken, crumbling edge.
float wallTop(float x, const Noise& n) {
    const float step = std::floor(x / 64.0f);
    return 196.0f + 40.0f * (n.value(step * 0.7f, 3.0f) - 0.5f) + 14.0f * (n.fbm(x / 50.0f, 9.0f, 3) - 0.5f);
}
float groundLine(float x, const Noise& n) { return 694.0f + 14.0f * (n.fbm(x / 120.0f, 1.0f, 3) - 0.5f); }

// Inside of the black frame, with rounded corners.
float frameDistance(Vec2 p) { return sdRoundBox(p, {kW / 2, kH / 2}, {kW / 2 - kFrame, kH / 2 - kFrame}, 36); }


// The pixels x0 … x1 - 1 of a row that the frame leaves to be seen. The
// frame is painted over everything else at the end, so the painting under
// it would never show: the wall, the sky, the ground and the mist pass
// those pixels over. (Each row is trimmed from both ends only as far as the
// frame reaches, by the very test the frame paints with.)
struct Shown {
    int x0, x1;
};
std::vector<Shown> shownRows(const Image& img) {
    std::vector<Shown> rows(static_cast<std::size_t>(img.height()));
    auto framed = [&](int x, int y) { return frameDistance(img.scenePoint(x, y)) > -0.5f; };
    for (int y = 0; y < img.height(); ++y) {
        int x0 = 0, x1 = img.width();
        while (x0 < x1 && framed(x0, y)) ++x0;
        while (x1 > x0 && framed(x1 - 1, y)) --x1;
        rows[static_cast<std::size_t>(y)] = {x0, x1};
    }
    return rows;
}

// The top of the wall above the middle of every column of pixels.
std::vector<float> wallTops(const Image& img, const Noise& top) {
    std::vector<float> tops(static_cast<std::size_t>(img.width()));
    for (int x = 0; x < img.width(); ++x) tops[static_cast<std::size_t>(x)] = wallTop(img.scenePoint(x, 0).x, top);
    return tops;
}

// The wall of stone blocks, with black gaps between them.
void paintWall(Graveyard& g, const GraveyardStyle& style, const std::vector<Shown>& shown,
               const std::vector<float>& ground, const std::vector<float>& tops) {
    const Noise rough(6), grain(7), moss(8);
    constexpr float kRow = 46.0f;
    eachRow(g.img.top(), g.img.bottom(), [&](int y) {
        // The lattice cells each noise's octaves were last sampled in, along this row.
        std::array<Noise::Corners, 3> roughNear, streakNear, mossNear;
        std::array<Noise::Corners, 4> grainNear, crackNear;
        // What is the same all along the row: its course of stones, their
        // width and offset, the distance to the course's edges, how strong
        // the streaks and the damp are at this height.
        const float fy = g.img.scenePoint(0, y).y;
        const float rowF = (fy - 150.0f) / kRow;
        const int row = static_cast<int>(std::floor(rowF));
        const float width = 84.0f + 30.0f * hash01(row, 0, 11);
        const float shift = width * hash01(row, 1, 12);
        const float dy = std::min(rowF - static_cast<float>(row), static_cast<float>(row + 1) - rowF) * kRow;
        const float fromTop = (rowF - static_cast<float>(row)) * kRow;
        const bool stonesFall = row >= 2 && row <= 9;
        const float streakFade = fy < 480.0f ? 1.0f - smoothstep(200.0f, 480.0f, fy) : 0.0f;
        const float dampFade = fy > 420.0f ? smoothstep(420.0f, 690.0f, fy) : 0.0f;
        const Shown seen = shown[static_cast<std::size_t>(y)];
        // The stone the last pixel lay in, its tone and whether it has
        // fallen: the same for the hundred or so pixels across a stone.
        int stone = 0;
        bool known = false, fallen = false;
        float tone = 0;
        for (int x = seen.x0; x < seen.x1; ++x) {
            const float fx = g.img.scenePoint(x, y).x;
            if (fy < tops[static_cast<std::size_t>(x)]) {
                g.open.at(x, y) = style.paintedSky ? 0 : 1;
                continue;
            }
            // On and below the ground line the earth is painted over the wall
            // (a blade of grass is never shorter than nothing, so paintGround
            // paints every such pixel): the wall there would never show.
            if (ground[static_cast<std::size_t>(x)] - fy <= 0.0f) continue;
            const float colF = (fx + shift) / width;
            const int col = floorToInt(colF);
            const float dx = std::min(colF - static_cast<float>(col), static_cast<float>(col + 1) - colF) * width;
            if (!known || col != stone) {
                stone = col;
                known = true;
                // Here and there a stone has fallen out of the wall.
                fallen = stonesFall && hash01(col, row, 14) < 0.08f;
                tone = 0.8f + 0.4f * hash01(col, row, 13);
            }
            // A fallen stone leaves a hole, whatever its edges would have been.
            if (fallen) {
                g.open.at(x, y) = 1;
                continue;
            }
            // Worn, uneven edges.
            const float edge = std::min(dx, dy) + 3.0f * (rough.fbm(fx / 9.0f, fy / 9.0f, roughNear) - 0.5f);
            if (edge < 1.8f) {
                g.open.at(x, y) = 1;
                continue;
            }
            const float tex = grain.fbm(fx / 16.0f, fy / 16.0f, grainNear);
            float v = (0.075f + 0.06f * tex) * tone;
            // Bevel: upper edges catch the moon, lower edges fall into shade.
            if (edge < 6.0f) v *= (fromTop < kRow * 0.5f && dy <= dx) ? 1.45f : 0.65f;
            // Cracks wander across the stones; rain has left dark streaks below the top.
            const float crack = rough.ridged(fx / 150.0f + 40.0f, fy / 150.0f, crackNear);
            if (crack > 0.9f) v *= 0.35f + 0.65f * smoothstep(0.97f, 0.9f, crack);
            // (Each noise is sampled only where it shows: the streaks
            // above y = 480, the damp below y = 420.)
            if (fy < 480.0f) {
                const float streak = grain.fbm(fx / 10.0f, fy / 240.0f + 20.0f, streakNear);
                v *= 1.0f - 0.3f * smoothstep(0.55f, 0.75f, streak) * streakFade;
            }
            Color c{v * 0.9f, v * 0.95f, v * 1.12f};
            // Moss and damp near the ground.
            if (fy > 420.0f) {
                const float damp = dampFade * moss.fbm(fx / 40.0f, fy / 40.0f, mossNear);
                c = mix(c, Color{0.03f, 0.06f, 0.035f}, damp * 0.7f);
            }
            // Moonlight from the upper right.
            const float lit = 0.75f + 0.5f * std::exp(-length(Vec2{fx, fy} - kMoon) / 700.0f);
            g.img.at(x, y) = c * lit;
        }
    }, kCostlyRows);
}

void paintSky(Graveyard& g, const GraveyardStyle& style, const std::vector<Shown>& shown,
              const std::vector<float>& tops) {
    const Noise clouds(21), top(5);
    Rng stars(22);
    if (style.paintedSky) {
        eachRow(g.img.top(), std::min(g.img.toPixels(320), g.img.bottom()), [&](int y) {
            std::array<Noise::Corners, 5> cloudsNear;
            const Shown seen = shown[static_cast<std::size_t>(y)];
            for (int x = seen.x0; x < seen.x1; ++x) {
                const auto [fx, fy] = g.img.scenePoint(x, y);
                if (fy >= tops[static_cast<std::size_t>(x)]) continue;
                Color c = mix(hex(0x03040C), hex(0x0C1424), fy / 300.0f);
                const float cl = clouds.fbm(fx / 220.0f, fy / 70.0f, cloudsNear);
                const float moonGlow = std::exp(-length(Vec2{fx, fy} - kMoon) / 160.0f);
                c = c + hex(0x506080) * (moonGlow * 0.5f);
                c = mix(c, hex(0x1A2234) * (0.6f + 1.6f * moonGlow), smoothstep(0.5f, 0.75f, cl));
                g.img.at(x, y) = c;
            }
        }, kCostlyRows);
        // Each star lights the pixels of one scene unit.
        for (int i = 0; i < 220; ++i) {
            const float x = stars.uniform(kFrame, kW - kFrame), y = stars.uniform(kFrame, 230.0f);
            const float b = stars.uniform(0.2f, 0.8f);
            if (y >= wallTop(x, top) - 4) continue;
            const int ux = static_cast<int>(x), uy = static_cast<int>(y);
            for (int py = g.img.toPixels(uy); py < g.img.toPixels(uy + 1); ++py)
                for (int px = g.img.toPixels(ux); px < g.img.toPixels(ux + 1); ++px)
                    addLight(g.img, px, py, hex(0xC0D0FF), b);
        }
    }
    // The moon, with craters, in both skies.
    shadeShape(g.img, boxAround(kMoon, kMoonRadius), [](Vec2 p) { return sdCircle(p, kMoon, kMoonRadius); },
               [&](int x, int y, float d) {
                   const Vec2 p = cornerOf(g.img, x, y);
                   const float crater = clouds.fbm(p.x / 14.0f, p.y / 14.0f, 3);
                   const float rim = smoothstep(0.0f, -kMoonRadius * 0.9f, d);
                   return hex(0xE8ECDC) * (0.6f + 0.35f * crater) * (0.7f + 0.3f * rim);
               });
    clearCovered(g.open, boxAround(kMoon, kMoonRadius), [](Vec2 p) { return sdCircle(p, kMoon, kMoonRadius); });
}

// The dead tree behind the wall and the bats about the moon.
void paintSkyShapes(Graveyard& g, const std::vector<float>& tops) {
    const double s = g.img.exactScale();
    // Both trees and the bats in one mask: where they overlap the larger
    // coverage counts. Only the sky above scene row 260 is painted from it,
    // so the mask reaches no lower; and it holds only the rows of the
    // picture painted.
    constexpr int kSkyRows = 260;
    const int y0 = g.img.top(), y1 = std::min({g.img.toPixels(kSkyRows), g.img.height(), g.img.bottom()});
    if (y1 <= y0) return;
    Mask shapes = Mask::band(kSceneWidth, kSkyRows, s, y0, y1 - y0);
    addDeadTree(shapes, {968, 236}, 250, 0.1f, 7);
    addDeadTree(shapes, {44, 236}, 200, 0.35f, 19);
    addBat(shapes, {1020, 70}, 34, 0.1f);
    addBat(shapes, {1168, 150}, 24, -0.15f);
    addBat(shapes, {1110, 40}, 18, 0.25f);
    addBat(shapes, {330, 70}, 22, 0.0f);
    const Color night{0.02f, 0.02f, 0.028f};
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < g.img.width(); ++x) {
            if (g.img.scenePoint(x, y).y >= tops[static_cast<std::size_t>(x)]) continue;
            const float a = shapes.at(x, y);
            if (a <= 0) continue;
            blend(g.img, x, y, night, a);
            if (a >= 0.5f) g.open.at(x, y) = 0;
        }
}

// The ground line over the middle of every column of pixels.
std::vector<float> groundLines(const Image& img) {
    const Noise n(31);
    std::vector<float> ground(static_cast<std::size_t>(img.width()));
    for (int x = 0; x < img.width(); ++x) ground[static_cast<std::size_t>(x)] = groundLine(img.scenePoint(x, 0).x, n);
    return ground;
}

// The grass's lean over the middle of every column.
std::vector<float> grassLeans(const Image& img) {
    const Noise grass(32);
    std::vector<float> leans(static_cast<std::size_t>(img.width()));
    for (int x = 0; x < img.width(); ++x)
        leans[static_cast<std::size_t>(x)] = 0.6f * (grass.value(img.scenePoint(x, 0).x / 40.0f, 7.0f) - 0.5f);
    return leans;
}

// The earth and the grass, over the foot of the wall. Every pixel on or
// below the ground line is painted over whatever was there (which is why the
// wall leaves those pixels out).
void paintGround(Graveyard& g, const std::vector<Shown>& shown, const std::vector<float>& ground,
                 const std::vector<float>& leans) {
    const Noise n(31), grass(32);
    eachRow(std::max(g.img.toPixels(560), g.img.top()), g.img.bottom(), [&](int y) {
        std::array<Noise::Corners, 4> soilNear;
        const Shown seen = shown[static_cast<std::size_t>(y)];
        for (int x = seen.x0; x < seen.x1; ++x) {
            const auto [fx, fy] = g.img.scenePoint(x, y);
            // Blades of grass stick up above the ground line, leaning this way and that.
            const float above = ground[static_cast<std::size_t>(x)] - fy;
            if (above > 24.0f) continue;
            const float lean = leans[static_cast<std::size_t>(x)];
            const float blade = 20.0f * std::pow(grass.value((fx + above * lean) / 1.3f, 0.5f), 2.5f);
            if (above > blade) continue;
            const float soil = n.fbm(fx / 30.0f, fy / 12.0f, soilNear);
            g.img.at(x, y) = Color{0.025f, 0.03f, 0.02f} + Color{0.02f, 0.025f, 0.015f} * soil;
            g.open.at(x, y) = 0;
        }
    }, kCostlyRows);
}

// Mist drifting along the foot of the wall.
void paintMist(Graveyard& g, const std::vector<Shown>& shown) {
    const Noise n(41);
    eachRow(std::max(g.img.toPixels(520), g.img.top()), g.img.bottom(), [&](int y) {
        std::array<Noise::Corners, 4> mistNear;
        const Shown seen = shown[static_cast<std::size_t>(y)];
        for (int x = seen.x0; x < seen.x1; ++x) {
            if (g.open.at(x, y)) continue;
            const auto [fx, fy] = cornerOf(g.img, x, y);
            const float band = smoothstep(540.0f, 660.0f, fy) * (1.0f - smoothstep(690.0f, 760.0f, fy));
            if (band == 0.0f) continue;  // no mist, and no need of its noise
            const float m = smoothstep(0.4f, 0.8f, n.fbm(fx / 160.0f, fy / 40.0f, mistNear));
            g.img.at(x, y) = mix(g.img.at(x, y), hex(0x5A6A80), band * m * 0.5f);
        }
    }, kCostlyRows);
}

// The stones that stand against the wall, each with its soft shadow: the
// arched tablet behind the board and the gravestone of level and score.
float tabletShape(Vec2 p) {
    const float body = sdRoundBox(p, {640, 400}, {242, 300}, 6);
    const float arch = sdEllipse(p, {640, 150}, {242, 110});
    return std::min(body, arch);
}
constexpr Box kTabletBox{390, 30, 890, 710};
float plaqueShape(Vec2 p) { return std::min(sdRoundBox(p, {196, 240}, {88, 92}, 4), sdEllipse(p, {196, 160}, {88, 36})); }
constexpr Box kPlaqueBox{96, 110, 296, 345};

// A moonlit slate stone of the given outline standing against the wall: its
// soft shadow first, then the lit stone, made solid.
void standSlate(Graveyard& g, Box bb, float (*sdf)(Vec2), const ShadowBands& shadow, std::uint32_t seed, float brightness) {
    shadow.layHeld(g.img);
    litShape(g.img, bb, sdf, slateOf(g.img, seed, brightness), kMoonlight);
    clearCovered(g.open, bb, sdf);
}

// A word cut into a stone, pale enough to read on the dark slate.
void carveWord(Graveyard& g, const Engraving& e, const Mask& m) {
    carveReadable(g.img, m, e.centreX - m.sceneWidth() / 2, e.top, Color{0.40f, 0.41f, 0.45f}, grey(0.18f));
}

void paintFrame(Graveyard& g) {
    eachRow(g.img.top(), g.img.bottom(), [&](int y) {
        for (int x = 0; x < g.img.width(); ++x) {
            const float d = frameDistance(g.img.scenePoint(x, y));
            if (d > -0.5f) {
                g.img.at(x, y) = Color{};
                g.open.at(x, y) = 1;
            } else {
                // Darken towards the frame.
                g.img.at(x, y) = g.img.at(x, y) * (0.45f + 0.55f * smoothstep(0.0f, 60.0f, -d));
            }
        }
    }, kCostlyRows);
}

}  // namespace

struct GraveyardBands::Plan {
    std::vector<Shown> shown;
    std::vector<float> ground, tops, leans;
    std::optional<ShadowBands> tabletShadow, plaqueShadow;
    Mask requiescat, level, score;
};

GraveyardBands::GraveyardBands(const GraveyardStyle& style, double s) : style_(style), plan_(std::make_unique<Plan>()) {
    // What every band needs of the whole picture: made once, from a grid of
    // its size holding no rows.
    const Image like = Image::band(kSceneWidth, kSceneHeight, s, 0, 0);
    plan_->shown = shownRows(like);
    plan_->ground = groundLines(like);
    plan_->tops = wallTops(like, Noise(5));
    plan_->leans = grassLeans(like);
    if (style.boardTablet) {
        plan_->tabletShadow.emplace(like, kTabletBox, tabletShape, 18, 8, 10, 0.8f);
        plan_->requiescat = engravingMask(kRequiescat, s);
    }
    if (style.scorePlaque) {
        plan_->plaqueShadow.emplace(like, kPlaqueBox, plaqueShape, 12, 6, 8, 0.8f);
        plan_->level = engravingMask(kLevelWord, s);
        plan_->score = engravingMask(kScoreWord, s);
    }
}

GraveyardBands::~GraveyardBands() = default;

void GraveyardBands::reach(int top, int bottom) {
    if (plan_->tabletShadow) plan_->tabletShadow->reach(top, bottom);
    if (plan_->plaqueShadow) plan_->plaqueShadow->reach(top, bottom);
}

Graveyard paintGraveyard(const GraveyardStyle& style, double s) {
    Graveyard g{Image::scaled(kSceneWidth, kSceneHeight, s), Flags::scaled(kSceneWidth, kSceneHeight, s)};
    GraveyardBands graveyard(style, s);
    graveyard.reach(0, g.img.height());
    graveyard.paint(g);
    return g;
}

void GraveyardBands::paint(Graveyard& g) const {
    const GraveyardStyle& style = style_;
    const std::vector<Shown>& shown = plan_->shown;
    const std::vector<float>& ground = plan_->ground;
    paintWall(g, style, shown, ground, plan_->tops);
    paintSky(g, style, shown, plan_->tops);
    paintSkyShapes(g, plan_->tops);
    // The ivy, the monuments, the candles and the hands each close the
    // pixels they cover at least half of as they are painted: nothing opens
    // a pixel again before the frame, so that is the same as gathering
    // their coverage and closing it after.
    // Ivy hanging over the top of the wall.
    const Noise top(5);
    for (const auto& [x, len, seed] : {std::tuple{40.0f, 150.0f, 1u}, std::tuple{62.0f, 90.0f, 2u},
                                      std::tuple{905.0f, 210.0f, 3u}, std::tuple{1045.0f, 120.0f, 4u},
                                      std::tuple{1238.0f, 170.0f, 5u}, std::tuple{318.0f, 110.0f, 6u}}) {
        // A clump of tendrils of different lengths.
        for (int t = 0; t < 3; ++t) {
            const float tx = x + static_cast<float>(t - 1) * 7.0f;
            paintIvy(g.img, g.open, {tx, wallTop(tx, top) + 2.0f}, len * (1.0f - 0.25f * static_cast<float>(t % 2)),
                     seed * 10u + static_cast<std::uint32_t>(t));
        }
    }
    paintCelticCross(g.img, g.open, {345, 700}, 330, -0.05f, kMoonlight);
    paintCelticCross(g.img, g.open, {948, 700}, 300, 0.07f, kMoonlight);
    paintWeepingAngel(g.img, g.open, {196, 702}, 300, false, kMoonlight);
    paintWeepingAngel(g.img, g.open, {1132, 702}, 380, true, kMoonlight);
    paintGround(g, shown, ground, plan_->leans);
    paintMist(g, shown);
    if (style.boardTablet) {
        standSlate(g, kTabletBox, tabletShape, *plan_->tabletShadow, 1931, 1.1f);
        carveWord(g, kRequiescat, plan_->requiescat);
    }
    if (style.scorePlaque) {
        standSlate(g, kPlaqueBox, plaqueShape, *plan_->plaqueShadow, 77, 0.8f);
        carveWord(g, kLevelWord, plan_->level);
        carveWord(g, kScoreWord, plan_->score);
    }
    // Candles left at the graves.
    paintCandle(g.img, &g.open, {268, 708}, 22, 90);
    paintCandle(g.img, &g.open, {252, 714}, 14, 60);
    paintCandle(g.img, &g.open, {1030, 712}, 24, 95);
    paintCandle(g.img, &g.open, {1048, 716}, 15, 60);
    struct Reach {
        Vec2 wrist;
        float size, angle;
        bool left;
    };
    const Reach hands[] = {{{58, 694}, 70, -1.75f, false},
                           {{292, 702}, 60, -1.35f, true},
                           {{1010, 700}, 66, -1.8f, false},
                           {{1228, 696}, 58, -1.4f, true}};
    std::uint32_t seed = 1;
    for (const Reach& h : hands) {
        paintReachingHand(g.img, g.open, h.wrist, h.size, h.angle, h.left, kMoonlight, seed++);
        // The earth the arm has broken through, heaped round it.
        const Vec2 mound{h.wrist.x - std::cos(h.angle) * h.size * 0.5f, h.wrist.y + h.size * 0.5f};
        const Noise clod(seed + 40);
        shadeShape(g.img, boxAround(mound, h.size * 0.6f, 20), [&](Vec2 p) {
            return sdEllipse(p, mound, {h.size * 0.5f, 13}) + 3.0f * (clod.fbm(p.x / 5, p.y / 5, 3) - 0.5f);
        }, [&](int x, int y, float) {
            const Vec2 p = cornerOf(g.img, x, y);
            const float n = clod.fbm(p.x / 4.0f, p.y / 4.0f, 3);
            // Moonlight on the top of the heap, darkness at its foot.
            const float up = std::clamp((mound.y - p.y) / 13.0f, -1.0f, 1.0f);
            return Color{0.06f, 0.055f, 0.045f} * (0.6f + 0.8f * n) * (1.0f + 0.6f * up);
        });
    }
    paintFrame(g);
}

}  // namespace paint
