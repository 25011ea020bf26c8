// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A picture written as a binary PPM, to look at.

#include <fstream>
#include <string>

#include "ui/Bitmap.h"

namespace tools {

inline void writePpm(const std::string& path, const ui::Bitmap& b) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << b.width << ' ' << b.height << "\n255\n";
    for (ui::Rgb c : b.pixels) {
        const char px[3] = {static_cast<char>(ui::red(c)), static_cast<char>(ui::green(c)), static_cast<char>(ui::blue(c))};
        out.write(px, 3);
    }
}

}  // namespace tools
