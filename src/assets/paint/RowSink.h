// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Where a painted picture goes a band of finished rows at a time, so that a
// large picture need never be held whole while it is painted: into a bitmap,
// or packed as it comes.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>

#include "ui/Bitmap.h"

namespace paint {

class RowSink {
public:
    virtual ~RowSink() = default;
    // Called once, before any rows: the picture's size in pixels.
    virtual void begin(int width, int height) = 0;
    // The next rows, top to bottom: a whole number of rows of width pixels.
    virtual void rows(std::span<const ui::Rgb> pixels) = 0;
    // How many rows a band of a picture `width` pixels wide is painted in
    // (0: the painters' own choice). The picture is the same whatever it is.
    virtual int bandRows(int /*width*/) const { return 0; }
};

// Hands a whole bitmap to a sink.
inline void sendRows(const ui::Bitmap& b, RowSink& to) {
    to.begin(b.width, b.height);
    to.rows(b.ready().pixels);
}

// Gathers the rows into a bitmap.
class BitmapRows final : public RowSink {
public:
    void begin(int width, int height) override {
        bitmap_ = ui::Bitmap{};
        bitmap_.width = width;
        bitmap_.height = height;
        size_ = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        bitmap_.pixels.reserve(size_);
    }
    void rows(std::span<const ui::Rgb> pixels) override {
        if (bitmap_.pixels.size() + pixels.size() > size_) throw std::length_error("more rows than the picture has");
        bitmap_.pixels.insert(bitmap_.pixels.end(), pixels.begin(), pixels.end());
    }
    // The bitmap, once every row has come.
    ui::Bitmap take() {
        if (bitmap_.pixels.size() != size_) throw std::length_error("rows missing from the picture");
        return std::move(bitmap_);
    }

private:
    ui::Bitmap bitmap_;
    std::size_t size_ = 0;
};

}  // namespace paint
