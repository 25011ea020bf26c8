// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A picture as the scene stores it: 24-bit colour, top row first.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

// 0x00RRGGBB
using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b) {
    return (static_cast<Rgb>(r & 0xff) << 16) | (static_cast<Rgb>(g & 0xff) << 8) |
           static_cast<Rgb>(b & 0xff);
}
constexpr int red(Rgb c) { return static_cast<int>((c >> 16) & 0xff); }
constexpr int green(Rgb c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int blue(Rgb c) { return static_cast<int>(c & 0xff); }

struct Bitmap {
    int width = 0;
    int height = 0;
    // width * height, row-major, 0x00RRGGBB. A picture with a source may
    // have none until ready() is called (see below).
    mutable std::vector<Rgb> pixels;
    // For a large picture that is often hidden: puts its width * height
    // pixels into the vector whenever they are needed and missing, so the
    // picture takes no memory until it is drawn, and none again after
    // drop(). Used by the thread that paints, the only one that reads or
    // drops shared pictures' pixels. A source whose pixels can no longer be
    // had (a file read again gone bad) leaves the vector empty: only
    // pictures drawn through ui::ScaledPictures, which falls back then, may
    // have such a source.
    std::function<void(std::vector<Rgb>&)> source;
    // The key colour of a picture with a source, when it is known without
    // its pixels (the embedded pictures' table records each one's): asking
    // for it then unpacks nothing. It is the picture's bottom-left pixel.
    std::optional<Rgb> knownKey;

    Bitmap() = default;
    Bitmap(int w, int h, Rgb fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // Makes sure the pixels are there; call before reading them.
    const Bitmap& ready() const {
        if (source && pixels.empty()) source(pixels);
        return *this;
    }
    // Lets go of the pixels of a picture that has a source, until the next
    // ready(). Does nothing to a picture without one.
    void drop() const {
        if (source) std::vector<Rgb>().swap(pixels);
    }
    Rgb at(int x, int y) const { return ready().pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    // The colour left out when the picture is drawn transparent.
    Rgb keyColor() const { return knownKey ? *knownKey : empty() ? 0 : at(0, height - 1); }
};

// Pictures are shared between components: copying a picture from one
// component to another shares the same pixels.
using Picture = std::shared_ptr<const Bitmap>;

}  // namespace ui
