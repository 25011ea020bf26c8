// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/PackedFrameSource.h"

#include <string>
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
    if (!p.frame) {
        // Read again each time and checked again as it unpacks: the file
        // may have been cut short or written over since. Read whole and
        // unpacked in one go: a frame is a fifth of its pixels or less,
        // while a streaming unpack would set aside a window of up to 2 MB
        // (all of a smaller picture's pixels) beside them.
        std::string frame;
        if (!file || !files::readAllAt(file->get(), offset, bytes, frame) || !assets::frameFits(frame, p))
            return std::nullopt;
        p.frame = std::make_shared<const std::string>(std::move(frame));
    }
    return assets::unpackPixels(p);
}

bool PackedFrameSource::moveToFile(std::shared_ptr<const files::Fd> file, std::size_t offset, std::size_t bytes) {
    std::shared_ptr<const std::string> frame;
    std::shared_ptr<const files::Fd> was;
    std::size_t wasAt = 0, wasBytes = 0;
    {
        const std::lock_guard<std::mutex> l(lock_);
        frame = picture_.frame;
        was = file_;
        wasAt = offset_;
        wasBytes = bytes_;
    }
    std::string read;
    if (!frame && (!was || !files::readAllAt(was->get(), wasAt, wasBytes, read))) return false;
    const std::string& mine = frame ? *frame : read;
    std::string there;
    if (!file || mine.size() != bytes || !files::readAllAt(file->get(), offset, bytes, there) || there != mine)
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
