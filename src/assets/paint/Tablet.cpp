#include "assets/paint/Tablet.h"

#include <algorithm>
#include <cmath>

#include "assets/paint/Noise.h"

namespace paint {

Color slate(float x, float y, std::uint32_t seed) {
    const Noise mottle(seed), veins(seed + 1), grain(seed + 2);
    const float m = mottle.fbm(x / 70.0f, y / 70.0f, 4);
    const float v = veins.ridged(x / 160.0f + 3.0f, y / 90.0f, 3);
    const float g = grain.value(x * 0.7f, y * 0.7f);
    const float base = 0.085f + 0.05f * (m - 0.5f) + 0.012f * (g - 0.5f) + 0.03f * std::pow(v, 6.0f);
    return Color{base * 0.92f, base * 0.97f, base * 1.12f};
}

Image stoneTablet(int w, int h, std::uint32_t seed) {
    Image img(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    constexpr float kGroove = 9.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            Color c = slate(fx, fy, seed);
            // Moonlight falls from the upper right and fades downwards.
            const float moon = 1.0f + 0.35f * std::exp(-((fx - fw * 0.8f) * (fx - fw * 0.8f) + fy * fy) / (fw * fw * 0.5f));
            const float down = 1.0f - 0.25f * (fy / fh);
            // Darker towards the sides.
            const float ex = std::min(fx, fw - fx) / (fw * 0.5f), ey = std::min(fy, fh - fy) / (fh * 0.5f);
            const float vignette = 0.7f + 0.3f * std::sqrt(std::min(1.0f, std::min(ex, ey) * 3.0f));
            c = c * (moon * down * vignette);
            // The groove around the edge: dark cut with a lit lower lip.
            const float edge = std::min({fx, fy, fw - fx, fh - fy});
            const float groove = edge - kGroove;
            if (groove > -1.5f && groove < 0.0f) c = c * 0.35f;
            else if (groove >= 0.0f && groove < 1.2f) c = c * 1.6f;
            if (edge < 2.0f) c = c * 0.5f;
            img.at(x, y) = c;
        }
    return img;
}

}  // namespace paint
