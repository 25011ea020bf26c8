// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Where a hidden picture unpacks from: its frame read from the open cache
// file gives its own pixels whatever became of the file's name (deleted,
// replaced), and none once the bytes under it changed (cut short, written
// over); a frame in memory or in another file moves to the file only where
// the file holds its very bytes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../support/TempFolder.h"
#include "app/PackedFrameSource.h"

namespace {

namespace fs = std::filesystem;
using assets::Pic;

ui::Bitmap patterned(int w, int h, int seed) {
    ui::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.at(x, y) = ui::rgb(x * 5 + seed, y * 3, (x ^ y) + seed);
    return b;
}

constexpr std::size_t kOffset = 1000;  // the frame lies after other bytes, as in a cache file

struct PackedFrames : ::testing::Test {
    testsupport::TempFolder root{"nd-frame"};
    fs::path path = root / "pictures.cache";
    ui::Bitmap picture = patterned(120, 90, 1);
    assets::PackedPicture packed = assets::packPicture(Pic::Imageback, picture);

    void write(const fs::path& to, const std::string& frame) {
        std::ofstream(to, std::ios::binary | std::ios::trunc) << std::string(kOffset, 'h') << frame;
    }
    std::shared_ptr<const files::Fd> open() {
        return std::make_shared<const files::Fd>(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    }
    void changeInPlace(const std::function<void(std::string&)>& change) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        change(bytes);
        // Written over in place (no new file): the open descriptor sees it.
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        out << bytes;
        out.close();
        fs::resize_file(path, bytes.size());
    }
};

TEST_F(PackedFrames, AFrameReadFromTheOpenFileIsItsPictureUntilTheBytesUnderItChange) {
    const struct {
        const char* what;
        std::function<void(PackedFrames&)> after;
        bool drawn;  // its own pixels; else none
    } cases[] = {
        {"left alone", [](PackedFrames&) {}, true},
        {"deleted", [](PackedFrames& t) { fs::remove(t.path); }, true},
        {"replaced by another file", [](PackedFrames& t) {
             t.write(t.root / "new", *assets::packPicture(Pic::Imageback, patterned(120, 90, 2)).frame);
             fs::rename(t.root / "new", t.path);
         }, true},
        {"cut short", [](PackedFrames& t) { fs::resize_file(t.path, kOffset + t.packed.frame->size() / 2); }, false},
        {"cut before the frame", [](PackedFrames& t) { fs::resize_file(t.path, kOffset / 2); }, false},
        {"a byte written over", [](PackedFrames& t) {
             t.changeInPlace([&](std::string& b) { b[kOffset + b.size() / 2 - kOffset / 2] ^= 0x20; });
         }, false},
        {"another picture of its size written over it", [](PackedFrames& t) {
             const std::string other = *assets::packPicture(Pic::Imageback, patterned(120, 90, 3)).frame;
             t.changeInPlace([&](std::string& b) { b = std::string(kOffset, 'h') + other; });
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(path, *packed.frame);
        const auto source = std::make_shared<const app::PackedFrameSource>(packed, open(), kOffset, packed.frame->size());
        EXPECT_FALSE(source->inMemory());
        ASSERT_EQ(source->pixels(), picture.pixels) << "before";
        c.after(*this);
        ui::Bitmap shown;
        shown.width = picture.width;
        shown.height = picture.height;
        shown.source = app::PackedFrameSource::bitmapSource(source);
        shown.ready();
        if (c.drawn)
            EXPECT_EQ(shown.pixels, picture.pixels);
        else
            EXPECT_TRUE(shown.pixels.empty()) << "no pixels rather than wrong ones";
    }
}

TEST_F(PackedFrames, AFrameInMemoryMovesToTheFileOnlyWhereTheFileHoldsItsBytes) {
    const std::string& frame = *packed.frame;
    const struct {
        const char* what;
        std::string file;
        std::size_t offset;
        std::size_t bytes;
        bool moves;
    } cases[] = {
        {"its bytes", frame, kOffset, frame.size(), true},
        {"its bytes elsewhere", frame, kOffset - 1, frame.size(), false},
        {"a shorter length", frame, kOffset, frame.size() - 1, false},
        {"cut short", frame.substr(0, frame.size() - 1), kOffset, frame.size(), false},
        {"another frame", *assets::packPicture(Pic::Imageback, patterned(120, 90, 4)).frame, kOffset, frame.size(),
         false},
    };
    // From memory, or from the file it was set aside in while its set was
    // painted (that file then emptied: what moved reads the new one).
    const fs::path scratch = root / "scratch";
    for (const bool fromFile : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(fromFile ? "from a file: " : "from memory: ") + c.what);
            write(path, c.file);
            write(scratch, frame);
            auto was = std::make_shared<const files::Fd>(::open(scratch.c_str(), O_RDONLY | O_CLOEXEC));
            app::PackedFrameSource source =
                fromFile ? app::PackedFrameSource(packed, was, kOffset, frame.size()) : app::PackedFrameSource(packed);
            EXPECT_EQ(source.inMemory(), !fromFile);
            EXPECT_EQ(source.moveToFile(open(), c.offset, c.bytes), c.moves);
            EXPECT_EQ(source.inMemory(), !fromFile && !c.moves);
            EXPECT_EQ(source.pixels(), picture.pixels);
            fs::resize_file(scratch, 0);
            if (fromFile) {
                EXPECT_EQ(source.pixels().has_value(), c.moves);
            }
        }
    }
}

}  // namespace
