// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Where the menu entries are painted on the title picture: exactly under
// the invisible hot spots that take the clicks. The fourth, the options,
// stands under the three of the scene.

#include <array>
#include <string_view>

namespace paint {

struct MenuEntry {
    int x, y, w, h;
    std::string_view words;
    std::string_view key;
};

inline constexpr std::array<MenuEntry, 4> kMenuEntries{{
    {415, 134, 450, 80, "New game", "(F1)"},
    {415, 224, 450, 80, "High scores", "(F2)"},
    {440, 334, 300, 80, "Exit", "(Esc)"},
    {465, 424, 350, 76, "Options", "(F3)"},
}};

}  // namespace paint
