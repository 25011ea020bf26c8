// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Finish.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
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

// Hands a buffer's memory back to the system a whole page at a time as the
// caller is done with it, front to back. The bytes handed back read as zero
// afterwards: only for bytes never read again.
class PageRelease {
public:
    explicit PageRelease(const void* buffer) : page_(pageSize()), from_(roundUp(address(buffer))) {}
    // Every byte before `done` is no longer needed; a page that also holds
    // later bytes stays until they are done too.
    void upTo(const void* done) {
        if (page_ == 0) return;
        const std::uintptr_t to = address(done) / page_ * page_;
        if (to <= from_) return;
        ::madvise(reinterpret_cast<void*>(from_), to - from_, MADV_DONTNEED);
        from_ = to;
    }

private:
    static std::uintptr_t pageSize() {
        const long n = ::sysconf(_SC_PAGESIZE);
        return n > 0 ? static_cast<std::uintptr_t>(n) : 0;
    }
    static std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
    std::uintptr_t roundUp(std::uintptr_t a) const { return page_ == 0 ? a : (a + page_ - 1) / page_ * page_; }
    std::uintptr_t page_;
    std::uintptr_t from_;
};

// About this many pixels are converted at a time.
constexpr int kBandPixels = 1 << 18;

// Converts the picture into a bitmap a band of rows at a time: the bitmap
// grows band by band (starting as fill), and each band's floating-point rows
// go back to the system once converted, so that the picture (12 bytes a
// pixel) and the bitmap (4) are never both resident whole. pixel(x, y, c, out)
// sets one pixel. The picture is left empty.
template <class F>
ui::Bitmap convertInBands(Image&& img, ui::Rgb fill, F&& pixel) {
    const int w = img.width(), h = img.height();
    ui::Bitmap out;
    out.width = w;
    out.height = h;
    out.pixels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const int band = std::max(1, kBandPixels / std::max(w, 1));
    const Color* const first = img.values().data();
    PageRelease release(first);
    for (int y0 = 0; y0 < h; y0 += band) {
        const int y1 = std::min(h, y0 + band);
        out.pixels.resize(static_cast<std::size_t>(y1) * static_cast<std::size_t>(w), fill);
        eachRow(y0, y1, [&](int y) {
            for (int x = 0; x < w; ++x) pixel(x, y, img.at(x, y), out.at(x, y));
        }, rowsWorthAThread(w));
        release.upTo(first + static_cast<std::size_t>(y1) * static_cast<std::size_t>(w));
    }
    img = Image{};
    return out;
}

// Converts the rows a band holds into out, row by row side by side.
template <class F>
void convertRows(const Image& band, std::span<ui::Rgb> out, F&& pixel) {
    const int w = band.width(), top = band.top();
    if (out.size() != band.values().size()) throw std::invalid_argument("a band's pixels do not fit its rows");
    eachRow(top, band.bottom(), [&](int y) {
        ui::Rgb* row = out.data() + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) pixel(x, y, band.at(x, y), row[x]);
    }, rowsWorthAThread(w));
}

// The key where shown(x, y) is false, the picture off the key elsewhere.
ui::Bitmap keyedWhere(Image&& img, ui::Rgb key, auto&& shown) {
    return convertInBands(std::move(img), key, [&](int x, int y, const Color& c, ui::Rgb& out) {
        if (shown(x, y)) out = offKey(quantise(c, x, y), key);
    });
}

}  // namespace

ui::Bitmap finish(Image&& img) {
    return convertInBands(std::move(img), 0, [](int x, int y, const Color& c, ui::Rgb& out) { out = quantise(c, x, y); });
}

void finishRows(const Image& band, std::span<ui::Rgb> out) {
    convertRows(band, out, [](int x, int y, const Color& c, ui::Rgb& to) { to = quantise(c, x, y); });
}

void finishKeyedOpenRows(const Image& band, const Flags& open, ui::Rgb key, std::span<ui::Rgb> out) {
    if (open.top() != band.top() || open.rows() != band.rows() || open.width() != band.width())
        throw std::invalid_argument("the flags do not hold the band's rows");
    convertRows(band, out, [&](int x, int y, const Color& c, ui::Rgb& to) {
        to = open.at(x, y) ? key : offKey(quantise(c, x, y), key);
    });
}

void finishOnBlackRows(const Image& band, float cutoff, std::span<ui::Rgb> out) {
    convertRows(band, out, [cutoff](int x, int y, const Color& c, ui::Rgb& to) {
        to = std::max({c.r, c.g, c.b}) >= cutoff ? offKey(quantise(c, x, y), 0) : 0;
    });
}

ui::Bitmap finishKeyed(Image&& img, const Mask& solid, ui::Rgb key) {
    return keyedWhere(std::move(img), key, [&](int x, int y) { return solid.at(x, y) >= 0.5f; });
}

ui::Bitmap finishKeyedOpen(Image&& img, Flags&& open, ui::Rgb key) {
    std::vector<bool> shut(open.values().size());
    for (std::size_t i = 0; i < shut.size(); ++i) shut[i] = open.values()[i] == 0;
    open = Flags{};
    const auto w = static_cast<std::size_t>(img.width());
    return keyedWhere(std::move(img), key, [&](int x, int y) {
        return shut[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
    });
}

ui::Bitmap finishOnBlack(Image&& img, float cutoff) {
    return convertInBands(std::move(img), 0, [cutoff](int x, int y, const Color& c, ui::Rgb& out) {
        if (std::max({c.r, c.g, c.b}) >= cutoff) out = offKey(quantise(c, x, y), 0);
    });
}

}  // namespace paint
