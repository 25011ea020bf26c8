// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The twelve shapes: the cloud-bonus piece (code 0) and the ordinary shapes
// 10 .. 110, each with its block picture and the start layout of the five
// piece sprites. Blocks that are not part of a shape are hidden but still
// have a place and a cell.

#include <array>
#include <cstdint>

#include "scene/Scene.h"

namespace game {

constexpr std::int32_t CloudShape = 0;

struct BlockStart {
    bool visible;
    int left, top;  // on the board panel
    int cell;
};

struct ShapeLayout {
    std::int32_t code;
    int picture;  // the number of the b picture its blocks show
    std::array<BlockStart, 5> blocks;  // blocks 1 .. 5
};

// The catalogue, cloud-bonus piece last.
extern const std::array<ShapeLayout, 12> Catalog;

// nullptr for a code that is not in the catalogue.
const ShapeLayout* findShape(std::int32_t code);

// The picture of a special kind (ImgS, ImgC, ImgB, IMGHV); kind 0 has none.
ui::Picture kindPicture(const scene::Scene& s, std::int32_t kind);

}  // namespace game
