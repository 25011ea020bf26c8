// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The line a high-score place shows in the list: level, score and name in
// columns that line up in the list's fixed-width font, e.g.
//   "3 L     450 P YourName", "12 L   1234 P Ann", "100 L 54321 P Bo".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace score {

// pointsText is the caption of the score label, the score in decimal.
std::string displayLine(std::int32_t level, std::int32_t points, std::string_view pointsText,
                        std::string_view name);

// The text with every control character (CR, LF, tab, NUL, DEL ...) left
// out: what may stand on one line of the high-score file.
std::string singleLine(std::string_view text);

// The longest display line the file holds; longer ones are cut, so that a
// line from outside can never fill the memory or the screen.
inline constexpr std::size_t MaxDisplayLine = 255;

// singleLine, cut at MaxDisplayLine characters.
std::string storedLine(std::string_view text);

}  // namespace score
