// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Name, size and key colour of every picture, in the order of Pic. The
// painter and the loader both lay out the embedded pixels by this table.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "assets/Pictures.h"

namespace assets {

struct PictureInfo {
    Pic id;
    std::string_view name;
    int width;
    int height;
    // The colour left out where the picture is drawn transparent (its
    // bottom-left pixel); none for pictures that are always drawn opaque.
    std::optional<ui::Rgb> key;
};

inline constexpr ui::Rgb kBlack = ui::rgb(0, 0, 0);
inline constexpr ui::Rgb kWhite = ui::rgb(255, 255, 255);
inline constexpr ui::Rgb kNearBlack = ui::rgb(1, 1, 1);

inline constexpr std::array<PictureInfo, 31> kPictures{{
    {Pic::Imageback, "Imageback", 1280, 768, kBlack},
    {Pic::Img0, "Img0", 1280, 768, std::nullopt},
    {Pic::Imageback2, "Imageback2", 440, 560, std::nullopt},
    {Pic::imggameback, "imggameback", 440, 560, std::nullopt},
    {Pic::Imagehighscore, "Imagehighscore", 440, 560, std::nullopt},
    {Pic::Imagehstor, "Imagehstor", 1280, 690, std::nullopt},
    {Pic::imghorror1, "imghorror1", 271, 646, kBlack},
    {Pic::Imghorror2, "Imghorror2", 359, 650, kBlack},
    {Pic::imghorror3, "imghorror3", 300, 524, kBlack},
    {Pic::imghorror4, "imghorror4", 511, 200, kBlack},
    {Pic::imghorror5, "imghorror5", 468, 200, kNearBlack},
    {Pic::Imagesplat, "Imagesplat", 50, 50, kBlack},
    {Pic::b0, "b0", 20, 20, kBlack},
    {Pic::b1, "b1", 20, 20, kBlack},
    {Pic::b2, "b2", 20, 20, kBlack},
    {Pic::b3, "b3", 20, 20, kBlack},
    {Pic::b4, "b4", 20, 20, kBlack},
    {Pic::b5, "b5", 20, 20, kBlack},
    {Pic::b6, "b6", 20, 20, kBlack},
    {Pic::b7, "b7", 20, 20, kBlack},
    {Pic::b8, "b8", 20, 20, kBlack},
    {Pic::b9, "b9", 20, 20, kBlack},
    {Pic::b10, "b10", 20, 20, kBlack},
    {Pic::b11, "b11", 20, 20, kBlack},
    {Pic::ImgS, "ImgS", 20, 20, kWhite},
    {Pic::ImgC, "ImgC", 20, 20, kWhite},
    {Pic::ImgB, "ImgB", 20, 20, kWhite},
    {Pic::Imgsmallblock, "Imgsmallblock", 20, 20, kWhite},
    {Pic::IMGHV, "IMGHV", 20, 20, kWhite},
    {Pic::Icon, "Icon", 32, 32, std::nullopt},
    {Pic::Imagenext, "Imagenext", 160, 200, kBlack},
}};

constexpr const PictureInfo& pictureInfo(Pic id) { return kPictures[static_cast<std::size_t>(id)]; }

constexpr std::size_t pixelCount(const PictureInfo& p) {
    return static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
}

// Offset, in pixels, of a picture's first pixel in the embedded pixel block.
constexpr std::size_t pixelOffset(Pic id) {
    std::size_t offset = 0;
    for (const auto& p : kPictures) {
        if (p.id == id) return offset;
        offset += pixelCount(p);
    }
    return offset;
}

// All pixels of all pictures, in table order, 4 bytes each (0x00RRGGBB, little endian).
constexpr std::size_t kTotalPixels = [] {
    std::size_t n = 0;
    for (const auto& p : kPictures) n += pixelCount(p);
    return n;
}();

static_assert([] {
    for (std::size_t i = 0; i < kPictures.size(); ++i)
        if (static_cast<std::size_t>(kPictures[i].id) != i) return false;
    return true;
}(), "the table must list the pictures in the order of Pic");

}  // namespace assets
