// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Finish.h"

#include <algorithm>
#include <vector>

#include "assets/paint/Noise.h"
#include "assets/paint/Rows.h"

namespace paint {

namespace {

int channel(float v, float dither) {
    const float s = v * 255.0f + dither;
    if (!(s > 0.0f)) return 0;  // also NaN
    if (s >= 255.0f) return 255;
    // std::lround(s) for 0 < s < 255, without the library call: in double,
    // s + 0.5 is exact, and cutting off its fraction rounds halves up as
    // lround does.
    return static_cast<int>(static_cast<double>(s) + 0.5);
}

ui::Rgb quantise(Color c, int x, int y) {
    const float d = hash01(x, y, 0xD17Eu) - 0.5f;
    return ui::rgb(channel(c.r, d), channel(c.g, d), channel(c.b, d));
}

// The nearest colour to c that is not the key.
ui::Rgb offKey(ui::Rgb c, ui::Rgb key) {
    if (c != key) return c;
    const int r = ui::red(c), g = ui::green(c), b = ui::blue(c);
    return r >= 128 ? ui::rgb(r - 1, g - 1, b - 1) : ui::rgb(r + 1, g + 1, b + 1);
}

// The key where shown(x, y) is false, the picture off the key elsewhere.
ui::Bitmap keyedWhere(const Image& img, ui::Rgb key, auto&& shown) {
    ui::Bitmap out(img.width(), img.height(), key);
    eachRow(0, img.height(), [&](int y) {
        for (int x = 0; x < img.width(); ++x)
            if (shown(x, y)) out.at(x, y) = offKey(quantise(img.at(x, y), x, y), key);
    }, rowsWorthAThread(img.width()));
    return out;
}

}  // namespace

ui::Bitmap finish(const Image& img) {
    ui::Bitmap out(img.width(), img.height());
    eachRow(0, img.height(), [&](int y) {
        for (int x = 0; x < img.width(); ++x) out.at(x, y) = quantise(img.at(x, y), x, y);
    }, rowsWorthAThread(img.width()));
    return out;
}

ui::Bitmap finishKeyed(const Image& img, const Mask& solid, ui::Rgb key) {
    return keyedWhere(img, key, [&](int x, int y) { return solid.at(x, y) >= 0.5f; });
}

ui::Bitmap finishKeyedOpen(const Image& img, Flags&& open, ui::Rgb key) {
    std::vector<bool> shut(open.values().size());
    for (std::size_t i = 0; i < shut.size(); ++i) shut[i] = open.values()[i] == 0;
    open = Flags{};
    const auto w = static_cast<std::size_t>(img.width());
    return keyedWhere(img, key, [&](int x, int y) {
        return shut[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
    });
}

ui::Bitmap finishOnBlack(const Image& img, float cutoff) {
    ui::Bitmap out(img.width(), img.height(), 0);
    eachRow(0, img.height(), [&](int y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color c = img.at(x, y);
            if (std::max({c.r, c.g, c.b}) < cutoff) continue;
            out.at(x, y) = offKey(quantise(c, x, y), 0);
        }
    }, rowsWorthAThread(img.width()));
    return out;
}

}  // namespace paint
