// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Read-only data of the program file that gives its pages back reads the
// same afterwards, whether the stretch given back starts and ends on a
// page's edge or inside one.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "files/EmbeddedPages.h"

namespace {

constexpr std::size_t kBytes = 5 * 4096 + 123;

constexpr std::array<std::uint8_t, kBytes> pattern() {
    std::array<std::uint8_t, kBytes> a{};
    for (std::size_t i = 0; i < kBytes; ++i) a[i] = static_cast<std::uint8_t>((i * 131 + i / 4096) & 0xff);
    return a;
}

// In the program file's read-only data, as the embedded pictures and sounds.
constexpr std::array<std::uint8_t, kBytes> kData = pattern();

TEST(EmbeddedPages, DataGivingItsPagesBackReadsTheSame) {
    const std::array<std::uint8_t, kBytes> expected = pattern();
    struct Stretch {
        std::size_t from, to;
    };
    for (const Stretch s : {Stretch{0, kBytes}, Stretch{1, kBytes - 1}, Stretch{100, 4200}, Stretch{4096, 3 * 4096},
                            Stretch{10, 20}, Stretch{kBytes, kBytes}}) {
        SCOPED_TRACE(testing::Message() << s.from << ".." << s.to);
        // Read through memory, not worked out by the compiler: every page
        // is read in first, and read again after.
        const volatile std::uint8_t* data = kData.data();
        std::size_t before = 0;
        for (std::size_t i = 0; i < kBytes; ++i) before += data[i] == expected[i];
        files::releaseEmbeddedPages(kData.data(), s.from, s.to);
        std::size_t after = 0;
        for (std::size_t i = 0; i < kBytes; ++i) after += data[i] == expected[i];
        EXPECT_EQ(before, kBytes);
        EXPECT_EQ(after, kBytes);
    }
}

}  // namespace
