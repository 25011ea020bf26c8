// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Writes the game's icons for the desktop: the jack-o'-lantern at each size
// of the hicolor theme, on a transparent ground, as PNG files named
// SIZE.png in the given folder.

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/paint/IconArt.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: write_icons FOLDER SIZE...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "write_icons: size %s out of range\n", argv[i]);
            return 2;
        }
        const paint::IconImage icon = paint::paintIconAt(size);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(size);
        image.height = static_cast<png_uint_32>(size);
        image.format = PNG_FORMAT_RGBA;
        const std::string file = (folder / (std::to_string(size) + ".png")).string();
        if (!png_image_write_to_file(&image, file.c_str(), 0, icon.rgba.data(), 0, nullptr)) {
            std::fprintf(stderr, "write_icons: %s: %s\n", file.c_str(), image.message);
            return 1;
        }
    }
    return 0;
}
