// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The block pictures of the piece shapes: a blood drop for the cloud piece
// and one pumpkin or skull for every ordinary shape, each in its own colour
// so that the shapes tell apart at a glance.

#include <array>
#include <cmath>
#include <optional>

#include "assets/PictureTable.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/Sprite.h"

namespace paint {

namespace {

constexpr int kSize = 20;

enum class Motif { Pumpkin, Skull };

struct BlockDesign {
    Motif motif;
    Color body;
    Color glow;   // carved face of a pumpkin, eye light of a skull
    int face;     // which of the carved faces or skull looks
};

// b1 … b11, in shape order.
const std::array<BlockDesign, 11> kDesigns{{
    {Motif::Pumpkin, hex(0xE8700E), hex(0xFFE46A), 0},  // b1 the classic jack-o'-lantern
    {Motif::Skull, hex(0xE6DAC0), hex(0x000000), 0},    // b2 bone skull
    {Motif::Pumpkin, hex(0x62B02C), hex(0xEAFF78), 1},  // b3 rotten green pumpkin
    {Motif::Skull, hex(0xB41212), hex(0xFFD040), 1},    // b4 blood skull with burning eyes
    {Motif::Pumpkin, hex(0xA83CD0), hex(0x90FF60), 2},  // b5 witch's purple pumpkin
    {Motif::Skull, hex(0x3CC4F4), hex(0x0A1A70), 2},    // b6 frozen skull
    {Motif::Pumpkin, hex(0xF2C81E), hex(0xFF3A12), 3},  // b7 golden pumpkin with a red grin
    {Motif::Skull, hex(0xF0289C), hex(0xFFFFFF), 0},    // b8 hot pink skull
    {Motif::Pumpkin, hex(0xE6E2D4), hex(0x4AB8FF), 1},  // b9 ghost-white pumpkin
    {Motif::Skull, hex(0x74E43E), hex(0xFF2020), 1},    // b10 toxic skull
    {Motif::Pumpkin, hex(0x1E3CF0), hex(0xFFA430), 3},  // b11 blue pumpkin
}};

// The carved face of a pumpkin: distance field, negative inside the holes.
float carvedFace(Vec2 p, int face) {
    auto tri = [&](Vec2 a, Vec2 b, Vec2 c) {
        const std::array<Vec2, 3> v{a, b, c};
        return sdPolygon(p, v);
    };
    float eyes = 1e9f, mouth = 1e9f;
    switch (face) {
        case 0:  // triangle eyes, toothy grin
            eyes = std::min(tri({4.5f, 10}, {8.5f, 10}, {6.5f, 6.5f}), tri({11.5f, 10}, {15.5f, 10}, {13.5f, 6.5f}));
            mouth = opCut(sdEllipse(p, {10, 13.5f}, {6.0f, 2.6f}), sdRoundBox(p, {10, 11.2f}, {1.1f, 1.3f}, 0.3f));
            break;
        case 1:  // angry slanted eyes, jagged mouth
            eyes = std::min(tri({4.0f, 7.0f}, {8.8f, 9.2f}, {5.0f, 10.4f}), tri({16.0f, 7.0f}, {11.2f, 9.2f}, {15.0f, 10.4f}));
            {
                const std::array<Vec2, 8> m{{{4.5f, 12.5f}, {7, 14}, {8.5f, 12.6f}, {10, 14}, {11.5f, 12.6f},
                                            {13, 14}, {15.5f, 12.5f}, {10, 17}}};
                mouth = sdPolygon(p, m);
            }
            break;
        case 2:  // round startled eyes, O mouth
            eyes = std::min(sdCircle(p, {6.3f, 8.6f}, 2.1f), sdCircle(p, {13.7f, 8.6f}, 2.1f));
            mouth = sdEllipse(p, {10, 14.0f}, {2.2f, 2.6f});
            break;
        default:  // crescent eyes, wide smile
            eyes = std::min(opCut(sdCircle(p, {6.5f, 9}, 2.4f), sdCircle(p, {6.5f, 10.4f}, 2.4f)),
                            opCut(sdCircle(p, {13.5f, 9}, 2.4f), sdCircle(p, {13.5f, 10.4f}, 2.4f)));
            mouth = opCut(sdCircle(p, {10, 10.5f}, 6.2f), sdCircle(p, {10, 8.6f}, 6.4f));
            break;
    }
    return std::min(eyes, mouth);
}

std::optional<Color> pumpkin(Vec2 p, const BlockDesign& d) {
    const float body = sdRoundBox(p, {10, 10.9f}, {9.6f, 8.9f}, 5.2f);
    const float stem = sdRoundBox(p, {10.6f, 2.2f}, {1.3f, 2.1f}, 0.6f);
    if (stem < 0 && body > -0.3f) {
        return mix(hex(0x4A6A1C), hex(0x1E2A0A), (p.x - 9.0f) / 3.0f);
    }
    if (body >= 0) return std::nullopt;
    const float u = (p.x - 10.0f) / 9.6f, v = (p.y - 10.9f) / 8.9f;
    // Lobes: bright in the middle of each rib, dark in the creases between them.
    const float lobe = 0.5f + 0.5f * std::cos(u * kPi * 3.0f);
    const float round = 1.0f - 0.45f * (u * u + v * v);
    const float light = (0.55f + 0.45f * std::sqrt(lobe)) * round;
    Color c = d.body * light;
    // Moonlight from above on the upper part of each lobe.
    c = c + grey(0.22f) * std::max(0.0f, -v - 0.2f) * lobe;
    const float face = carvedFace(p, d.face);
    if (face < 0) {
        // The candle inside: hottest in the middle of the holes.
        return mix(d.glow * 0.75f, d.glow, std::min(1.0f, -face / 1.3f));
    }
    if (face < 0.9f) c = c * 0.45f;  // the cut edge
    if (body > -0.8f) c = c * 0.6f;   // outline
    return c;
}

std::optional<Color> skull(Vec2 p, const BlockDesign& d) {
    const float cranium = sdCircle(p, {10, 8.6f}, 8.6f);
    const float jaw = sdRoundBox(p, {10, 15.6f}, {5.4f, 3.9f}, 2.2f);
    const float cheeks = sdRoundBox(p, {10, 12.4f}, {7.8f, 2.4f}, 2.0f);
    const float shape = opSmoothUnion(opSmoothUnion(cranium, cheeks, 1.5f), jaw, 1.2f);
    if (shape >= 0) return std::nullopt;
    const float u = (p.x - 10.0f) / 9.0f, v = (p.y - 9.0f) / 9.0f;
    float light = 1.0f - 0.5f * (u * u + v * v) - 0.15f * v;
    Color c = d.body * std::max(light, 0.25f);
    if (shape > -0.9f) c = c * 0.55f;

    Vec2 eyeSize = d.face == 2 ? Vec2{2.4f, 2.4f} : Vec2{2.7f, 3.0f};
    const float tilt = d.face == 1 ? 0.45f : 0.0f;
    const float eyes = std::min(sdEllipse(p, {6.4f, 9.0f}, eyeSize, tilt), sdEllipse(p, {13.6f, 9.0f}, eyeSize, -tilt));
    const std::array<Vec2, 3> noseTri{{{10, 11.6f}, {8.8f, 14.0f}, {11.2f, 14.0f}}};
    const float nose = sdPolygon(p, noseTri);
    const Color hollow = d.body * 0.12f;
    if (eyes < 0) {
        const bool lit = d.glow.r + d.glow.g + d.glow.b > 0.01f;
        const float pupil = std::min(sdCircle(p, {6.4f, 9.3f}, 1.1f), sdCircle(p, {13.6f, 9.3f}, 1.1f));
        return lit && pupil < 0 ? d.glow : hollow;
    }
    if (nose < 0) return hollow;
    if (eyes < 0.8f || nose < 0.7f) c = c * 0.6f;
    // Teeth: a dark bite line and the gaps between them.
    if (p.y > 15.2f && p.y < 19.0f && p.x > 6.0f && p.x < 14.0f) {
        if (std::abs(p.y - 16.6f) < 0.45f) return hollow;
        const float gap = std::abs(std::fmod(p.x - 6.0f, 2.0f) - 1.0f);
        if (gap > 0.72f) return c * 0.45f;
    }
    return c;
}

}  // namespace

ui::Bitmap paintShapeBlock(int n, double s) {
    const BlockDesign& d = kDesigns.at(static_cast<std::size_t>(n - 1));
    return paintSprite(kSize, kSize, s, assets::kBlack, [&](Vec2 p) {
        return d.motif == Motif::Pumpkin ? pumpkin(p, d) : skull(p, d);
    });
}

ui::Bitmap paintBloodDrop(double s) {
    return paintSprite(kSize, kSize, s, assets::kBlack, [](Vec2 p) -> std::optional<Color> {
        // A round belly melted into a pointed tip.
        const std::array<Vec2, 3> tip{{{10, 0.6f}, {4.6f, 11.5f}, {15.4f, 11.5f}}};
        const float drop = opSmoothUnion(sdCircle(p, {10, 13.0f}, 6.3f), sdPolygon(p, tip), 1.5f);
        if (drop >= 0) return std::nullopt;
        const float u = (p.x - 10.0f) / 6.3f, v = (p.y - 13.0f) / 6.3f;
        Color c = mix(hex(0xC0101A), hex(0x3A0004), std::clamp(0.5f * (u + v) + 0.45f, 0.0f, 1.0f));
        const float shine = sdEllipse(p, {7.6f, 11.5f}, {1.3f, 2.6f}, -0.4f);
        if (shine < 0) c = mix(c, hex(0xFFC8C8), 0.8f);
        if (drop > -0.8f) c = c * 0.6f;
        return c;
    });
}

}  // namespace paint
