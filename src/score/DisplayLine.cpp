// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/DisplayLine.h"

namespace score {

namespace {

// Builds the text shown for one high-score place and reduces text to what one stored line may
// hold. The suffix after the level shrinks as the level gains digits, so 3, 12 and 100 all fill
// the same width.
std::string_view levelSuffix(std::int32_t level) {
    if (level >= 100) return " L ";
    if (level >= 10) return " L  ";
    return " L   ";
}

// For 450 points this gives two spaces, which with the three from levelSuffix(3) makes "3 L
// 450 P ".
std::string_view spacesBeforePoints(std::int32_t points) {
    if (points >= 10000) return "";
    if (points >= 1000) return " ";
    if (points >= 100) return "  ";
    if (points >= 10) return "   ";
    return "";
}

}  // namespace

std::string displayLine(std::int32_t level, std::int32_t points, std::string_view pointsText,
                        std::string_view name) {
    std::string line = std::to_string(level);
    line += levelSuffix(level);
    line += spacesBeforePoints(points);
    line += pointsText;
    line += " P ";
    line += name;
    return line;
}

std::string storedLine(std::string_view text) {
    std::string line = singleLine(text);
    // Cutting comes after the control characters are gone, so they don't count towards the limit.
    if (line.size() > MaxDisplayLine) line.resize(MaxDisplayLine);
    return line;
}

std::string singleLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would compare as negative and be dropped.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) out.push_back(c);
    }
    return out;
}

}  // namespace score
