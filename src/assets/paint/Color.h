// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Colours while painting: floating point, 0 … 1 per channel.

#include <algorithm>
#include <cstdint>

namespace paint {

struct Color {
    float r = 0, g = 0, b = 0;
};

constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
constexpr Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s}; }
constexpr Color operator*(float s, Color a) { return a * s; }
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// t is not clamped: values outside 0 … 1 extrapolate past a or b.
constexpr Color mix(Color a, Color b, float t) { return a + (b - a) * t; }

// 0xRRGGBB as a painting colour.
constexpr Color hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f};
}

constexpr Color grey(float v) { return {v, v, v}; }

// The weights sum to 1, so a grey keeps its own value.
constexpr float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

constexpr float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Edges may be given in falling order: smoothstep(1.0f, 0.72f, x) is 0 from x = 1 up, one half at
// 0.86 and 1 from 0.72 down.
constexpr float smoothstep(float e0, float e1, float x) {
    // Equal edges make a hard step, avoiding a division by zero.
    if (e0 == e1) return x < e0 ? 0.0f : 1.0f;
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace paint
