// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Sounds whose converted form would be huge are refused before anything of
// that size is allocated: a library's low-rate sound of a few hundred
// kilobytes once crashed the start (an int overflow in the conversion) or
// took gigabytes. This test program counts the largest single allocation
// made while a sound is converted, so it has a program of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "../support/TempFolder.h"
#include "ErrorOf.h"
#include "LibraryBytes.h"
#include "sound/Convert.h"
#include "sound/LoadGameSounds.h"
#include "sound/NullAudioDevice.h"

namespace {

// The largest request to operator new since the last reset.
std::atomic<std::size_t> largestRequest{0};

}  // namespace

namespace {

void* counted(std::size_t size) noexcept {
    std::size_t seen = largestRequest.load(std::memory_order_relaxed);
    while (size > seen && !largestRequest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* countedOrThrow(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Every plain form of new and delete, so that none of them pairs with the
// library's own (the aligned forms are left to it, in pairs).
void* operator new(std::size_t size) { return countedOrThrow(size); }
void* operator new[](std::size_t size) { return countedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace sound {
namespace {

constexpr std::size_t MB = 1 << 20;

SoundEntry pcm(int channels, int rate, int bits, std::size_t bytes) {
    SoundEntry e;
    e.setWave(WaveFormat::pcm(channels, rate, bits));
    e.DataSize = static_cast<std::int32_t>(bytes);
    e.Data = std::make_shared<SampleData>(bytes, std::uint8_t{128});
    return e;
}

// The largest single allocation made by f.
template <class F>
std::size_t largestAllocationOf(F&& f) {
    largestRequest = 0;
    f();
    return largestRequest.load();
}

TEST(ConvertBudget, SoundsTooLargeOnceConvertedAreRefusedBeforeAllocating) {
    struct Case {
        const char* what;
        int channels, rate, bits;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"8-bit mono at 100 Hz, 400 KB (a crash before)", 1, 100, 8, 400 * 1024},
        {"8-bit mono at 100 Hz, 200 KB (2 GB before)", 1, 100, 8, 200 * 1024},
        {"16-bit stereo at 100 Hz, 1 MB", 2, 100, 16, MB},
        {"8-bit mono at 11,025 Hz, 9 MB (our own upsampler)", 1, 11025, 8, 9 * MB},
        {"8-bit mono at 200 kHz, 40 MB (SDL's work buffer)", 1, 200000, 8, 40 * MB},
        {"16-bit stereo at 44.1 kHz, 40 MB (its floats on the way)", 2, 44100, 16, 40 * MB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SoundEntry e = pcm(c.channels, c.rate, c.bits, c.bytes);
        std::string error;
        const std::size_t largest = largestAllocationOf([&] { error = test::errorOf([&] { (void)convertToBuffer(e); }); });
        EXPECT_EQ(error, "CreateSoundBuffer Failed");
        EXPECT_LT(largest, MB) << "nothing near the converted size was allocated";
    }
}

TEST(ConvertBudget, TheGamesOwnLongestMusicAndASoundJustUnderTheBudgetConvert) {
    // 24 s of 16-bit stereo at 22,050 Hz: the title music's size, about 4 MB as played.
    EXPECT_EQ(convertToBuffer(pcm(2, 22050, 16, 2116800)).frames(), std::size_t{2116800} / 4 * 2);
    // 8-bit mono at 11,025 Hz: four times as many frames as played, 2 bytes each.
    const std::size_t frames = kMaxConvertedBytes / 8 - 1;
    EXPECT_EQ(convertToBuffer(pcm(1, 11025, 8, frames)).frames(), frames * 4);
}

// The loading step turns the refusal into the game's message.
TEST(ConvertBudget, ALibraryWithSuchASoundFailsToLoad) {
    testsupport::TempFolder folder{"nd-sound-budget"};
    const auto path = folder / "snd.sdl";
    test::writeFile(path, test::LibraryBytes()
                              .head("SL10", 2)
                              .pcm(1, 11025, 8, "Fine", 0, 0, {128, 200, 128})
                              .pcm(1, 100, 8, "Low", 0, 0, std::vector<std::uint8_t>(400 * 1024, 128))
                              .bytes());
    GameAudio audio(std::make_unique<NullAudioDevice>());
    SoundLib lib;
    bool loaded = true;
    const std::size_t largest = largestAllocationOf([&] { loaded = loadGameSounds(lib, audio, path.string()); });
    EXPECT_FALSE(loaded);
    EXPECT_LT(largest, MB);
}

}  // namespace
}  // namespace sound
