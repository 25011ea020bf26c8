// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A font as the scene names it: face, character height in pixels, colour, style.

#include <string>

#include "ui/Bitmap.h"

namespace ui {

struct Font {
    std::string face = "MS Sans Serif";
    int height = 11;  // character height in pixels at 96 pixels per inch
    Rgb color = 0;
    bool bold = false;
    bool italic = false;

    // Size in points, as the classic toolkits round it: height = size * 96 / 72.
    int size() const { return (height * 72 + 48) / 96; }
    void setSize(int points) { height = (points * 96 + 36) / 72; }

    bool operator==(const Font&) const = default;
};

}  // namespace ui
