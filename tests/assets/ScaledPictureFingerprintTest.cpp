// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Every picture painted at a scale is the very picture it was: a fingerprint
// of its pixels painted at 0.7 against the one recorded here. The pictures at
// their own size are checked pixel for pixel against the embedded ones
// elsewhere; this catches a change that shows only at a scale (a pass lost
// or moved by the way the painters share out their rows, say), which a
// comparison of one painting with another of the same code would not.
//
// A painter changed on purpose changes its fingerprint: the failure prints
// the new line to put in the table.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "assets/PictureTable.h"
#include "assets/paint/Catalog.h"

namespace {

// FNV-1a over the pixels, with the picture's size.
std::uint64_t fingerprint(const ui::Bitmap& b) {
    std::uint64_t h = 1469598103934665603ull;
    const auto add = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    add(static_cast<std::uint32_t>(b.width));
    add(static_cast<std::uint32_t>(b.height));
    for (const ui::Rgb p : b.ready().pixels) add(p);
    return h;
}

// Painted at 0.7 by the painters as they are.
const std::map<std::string_view, std::uint64_t> kRecorded = {
    {"Imageback", 0x08f248f3666b6f66ull},
    {"Img0", 0x796022ebb57cc851ull},
    {"Imageback2", 0x07ab2a57d84522b2ull},
    {"imggameback", 0xba03916f93ed12ccull},
    {"Imagehighscore", 0xa676c0b8ab83a5b0ull},
    {"Imagehstor", 0xd2f3efabcaecb808ull},
    {"imghorror1", 0xa750e97712df2e71ull},
    {"Imghorror2", 0x0e11cc474bbaae35ull},
    {"imghorror3", 0x036c7fb610eb48edull},
    {"imghorror4", 0x1fb0be82d1015ebbull},
    {"imghorror5", 0xdc30f51d84553987ull},
    {"Imagesplat", 0x5d3e9f7d1642e640ull},
    {"b0", 0x2d86897116689981ull},
    {"b1", 0xae909844b04a18c9ull},
    {"b2", 0x951afd69d141556full},
    {"b3", 0x7be53d9e42ce0e0eull},
    {"b4", 0x0ed893675b99d99full},
    {"b5", 0x547297bb92b9c79dull},
    {"b6", 0x831e8b0cad352a96ull},
    {"b7", 0xa5dbf5a469ef0f14ull},
    {"b8", 0x15faaf2055ec2a22ull},
    {"b9", 0x4dd5d262a345484cull},
    {"b10", 0x250ea18653c2e1baull},
    {"b11", 0x1a2042ea312c507dull},
    {"ImgS", 0xc1796fd1eca761a8ull},
    {"ImgC", 0x8ce0699e346eff94ull},
    {"ImgB", 0xa52348027cf7d03dull},
    {"Imgsmallblock", 0x95b6fd52305708a2ull},
    {"IMGHV", 0x1e1c1f903e95337aull},
    {"Icon", 0x76ffe54454bdc9a7ull},
    {"Imagenext", 0xa98f0377e58b8177ull},
};

TEST(ScaledPictureFingerprint, EveryPictureAtAScaleIsTheOneRecorded) {
    for (const auto& info : assets::kPictures) {
        SCOPED_TRACE(std::string(info.name));
        const std::uint64_t got = fingerprint(paint::paintPicture(info.id, 0.7));
        const auto it = kRecorded.find(info.name);
        char line[96];
        std::snprintf(line, sizeof line, "    {\"%s\", 0x%016llxull},", std::string(info.name).c_str(),
                      static_cast<unsigned long long>(got));
        EXPECT_TRUE(it != kRecorded.end() && it->second == got) << "now: " << line;
    }
}

}  // namespace
