// Writes the window icon as an XPM file for the desktop entry.

#include <cstdio>
#include <map>
#include <string>

#include "assets/Pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_icon OUT.xpm\n");
        return 2;
    }
    const ui::Bitmap icon = assets::loadPicture(assets::Pic::Icon);
    std::map<ui::Rgb, char> codes;
    const std::string symbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Colours take symbols in the order they are first met, the first one "a": the size is read
    // before the new entry goes in. After 62 colours no more are added.
    for (ui::Rgb p : icon.pixels)
        if (!codes.count(p) && codes.size() < symbols.size()) codes[p] = symbols[codes.size()];
    std::FILE* f = std::fopen(argv[1], "w");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(f, "/* XPM */\nstatic char *nightdropper[] = {\n\"%d %d %zu 1\",\n", icon.width, icon.height,
                 codes.size());
    for (const auto& [rgb, c] : codes) std::fprintf(f, "\"%c c #%06X\",\n", c, rgb);
    for (int y = 0; y < icon.height; ++y) {
        std::fputc('"', f);
        for (int x = 0; x < icon.width; ++x) {
            // Using [] here would insert an empty code for a colour without a symbol; such a pixel
            // takes the first colour's symbol instead.
            auto it = codes.find(icon.at(x, y));
            std::fputc(it == codes.end() ? symbols[0] : it->second, f);
        }
        std::fprintf(f, "\"%s\n", y + 1 < icon.height ? "," : "");
    }
    std::fprintf(f, "};\n");
    // Buffered output may be written only at the close, so a full disk can first show here.
    return std::fclose(f) == 0 ? 0 : 1;
}
