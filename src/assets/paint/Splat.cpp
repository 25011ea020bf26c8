// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The red splat under the floating score.

#include <array>
#include <cmath>
#include <optional>

#include "assets/PictureTable.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/Sprite.h"

namespace paint {

namespace {

struct Droplet {
    Vec2 c;
    float r;
};

}  // namespace

ui::Bitmap paintSplat(double s) {
    constexpr int kSize = 50;
    const Vec2 centre{25, 25};
    const Noise edge(77);
    // Loose spatters around the splat, and streaks thrown out from it, each
    // ending in a bead.
    std::array<Droplet, 10> drops{};
    struct Streak {
        Vec2 end;
        float width;
    };
    std::array<Streak, 7> streaks{};
    Rng rng(2718);
    for (auto& d : drops) {
        const float angle = rng.uniform(0, 2 * kPi);
        const float dist = rng.uniform(16.0f, 23.0f);
        d = {centre + Vec2{std::cos(angle), std::sin(angle)} * dist, rng.uniform(0.8f, 1.9f)};
    }
    for (std::size_t i = 0; i < streaks.size(); ++i) {
        const float angle = (static_cast<float>(i) + rng.uniform(0.0f, 0.7f)) * 2 * kPi / static_cast<float>(streaks.size());
        const float dist = rng.uniform(14.0f, 21.0f);
        streaks[i] = {centre + Vec2{std::cos(angle), std::sin(angle)} * dist, rng.uniform(1.2f, 2.2f)};
    }
    auto shape = [&](Vec2 p) {
        const Vec2 q = p - centre;
        const float angle = std::atan2(q.y, q.x);
        // The pool's rim wobbles.
        const float wobble = edge.fbm(std::cos(angle) * 1.6f + 5, std::sin(angle) * 1.6f + 5, 4);
        float d = length(q) - (11.0f + 8.0f * (wobble - 0.5f));
        for (const auto& st : streaks) {
            d = opSmoothUnion(d, sdTaper(p, centre, st.end, 3.5f, st.width * 0.5f), 2.0f);
            d = opSmoothUnion(d, sdCircle(p, st.end, st.width), 1.0f);
        }
        for (const auto& dr : drops) d = std::min(d, sdCircle(p, dr.c, dr.r));
        return d;
    };
    return paintSprite(kSize, kSize, s, assets::kBlack, [&](Vec2 p) -> std::optional<Color> {
        const float d = shape(p);
        if (d >= 0) return std::nullopt;
        // Deep red, wet: thick and bright in the pool, dark where it runs thin.
        const float depth = std::min(1.0f, -d / 5.0f);
        Color c = mix(hex(0x4A0004), hex(0xC80E18), depth);
        const float glint = sdEllipse(p, {20, 20}, {4.0f, 1.8f}, -0.6f);
        if (glint < 0) c = mix(c, hex(0xFF9A9A), 0.5f * std::min(1.0f, -glint));
        return c;
    });
}

}  // namespace paint
