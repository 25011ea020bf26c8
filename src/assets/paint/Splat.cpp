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

ui::Bitmap paintSplat() {
    constexpr int kSize = 50;
    const Vec2 centre{25, 25};
    const Noise edge(77);
    // Spatters flung out around the splat.
    std::array<Droplet, 14> drops{};
    Rng rng(2718);
    for (auto& d : drops) {
        const float angle = rng.uniform(0, 2 * kPi);
        const float dist = rng.uniform(15.0f, 23.0f);
        d = {centre + Vec2{std::cos(angle), std::sin(angle)} * dist, rng.uniform(0.9f, 2.4f)};
    }
    auto shape = [&](Vec2 p) {
        const Vec2 q = p - centre;
        const float angle = std::atan2(q.y, q.x);
        // The blob's rim wobbles; some lobes shoot out as spikes.
        const float wobble = edge.fbm(std::cos(angle) * 2.0f + 5, std::sin(angle) * 2.0f + 5, 3);
        const float spikes = std::pow(std::max(0.0f, std::sin(angle * 7.0f + 1.3f) * std::sin(angle * 3.0f)), 6.0f);
        const float radius = 10.5f + 7.0f * (wobble - 0.5f) + 9.0f * spikes;
        float d = length(q) - radius;
        for (const auto& dr : drops) d = opSmoothUnion(d, sdCircle(p, dr.c, dr.r), 1.5f);
        return d;
    };
    return paintSprite(kSize, kSize, assets::kBlack, [&](Vec2 p) -> std::optional<Color> {
        const float d = shape(p);
        if (d >= 0) return std::nullopt;
        // Deep red, wet: lighter near the middle, dark at the rim, a glint top left.
        const float depth = std::min(1.0f, -d / 6.0f);
        Color c = mix(hex(0x5A0006), hex(0xD0101C), depth);
        const float glint = sdEllipse(p, {20, 19}, {4.0f, 2.2f}, -0.6f);
        if (glint < 0) c = mix(c, hex(0xFF9A9A), 0.55f * std::min(1.0f, -glint));
        return c;
    });
}

}  // namespace paint
