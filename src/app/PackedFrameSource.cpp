// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/PackedFrameSource.h"

#include <utility>

namespace app {

PackedFrameSource::PackedFrameSource(assets::PackedPicture picture) : picture_(std::move(picture)) {}

PackedFrameSource::PackedFrameSource(assets::PackedPicture picture, std::shared_ptr<const files::Fd> file,
                                     std::size_t offset, std::size_t bytes)
    : picture_(std::move(picture)), file_(std::move(file)), offset_(offset), bytes_(bytes) {
    picture_.frame.reset();
}

std::optional<std::vector<ui::Rgb>> PackedFrameSource::pixels() const {
    assets::PackedPicture p;
    std::shared_ptr<const files::Fd> file;
    std::size_t offset = 0, bytes = 0;
    {
        const std::lock_guard<std::mutex> l(lock_);
        p = picture_;
        file = file_;
        offset = offset_;
        bytes = bytes_;
    }
    if (p.frame) return assets::unpackPixels(p);
    // Read again each time, a small piece at a time straight into the
    // pixels, and checked again as it unpacks: the file may have been cut
    // short or written over since.
    if (!file) return std::nullopt;
    return assets::unpackPixels(p, bytes, [&](std::size_t at, char* into, std::size_t n) {
        return at + n <= bytes && files::readAllAt(file->get(), offset + at, into, n);
    });
}

bool PackedFrameSource::moveToFile(std::shared_ptr<const files::Fd> file, std::size_t offset, std::size_t bytes) {
    std::shared_ptr<const std::string> frame;
    {
        const std::lock_guard<std::mutex> l(lock_);
        frame = picture_.frame;
    }
    std::string there;
    if (!file || !frame || frame->size() != bytes || !files::readAllAt(file->get(), offset, bytes, there) ||
        there != *frame)
        return false;
    const std::lock_guard<std::mutex> l(lock_);
    file_ = std::move(file);
    offset_ = offset;
    bytes_ = bytes;
    picture_.frame.reset();
    return true;
}

bool PackedFrameSource::inMemory() const {
    const std::lock_guard<std::mutex> l(lock_);
    return picture_.frame != nullptr;
}

std::function<void(std::vector<ui::Rgb>&)> PackedFrameSource::bitmapSource(
    std::shared_ptr<const PackedFrameSource> from) {
    return [from = std::move(from)](std::vector<ui::Rgb>& into) {
        if (auto pixels = from->pixels()) into = std::move(*pixels);
    };
}

}  // namespace app
