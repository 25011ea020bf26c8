#include "assets/Fonts.h"

#define ND_DECLARE_FONT(name)                         \
    extern "C" const unsigned char name##_begin[];    \
    extern "C" const unsigned char name##_end[];

ND_DECLARE_FONT(nd_font_comic_bold)
ND_DECLARE_FONT(nd_font_comic_bold_italic)
ND_DECLARE_FONT(nd_font_brush_script)
ND_DECLARE_FONT(nd_font_courier)
ND_DECLARE_FONT(nd_font_sans_regular)
ND_DECLARE_FONT(nd_font_sans_bold)

namespace assets {

namespace {
std::span<const unsigned char> between(const unsigned char* begin, const unsigned char* end) {
    return {begin, end};
}
}  // namespace

std::span<const unsigned char> fontFile(FontFile f) {
    switch (f) {
        case FontFile::ComicBold: return between(nd_font_comic_bold_begin, nd_font_comic_bold_end);
        case FontFile::ComicBoldItalic:
            return between(nd_font_comic_bold_italic_begin, nd_font_comic_bold_italic_end);
        case FontFile::BrushScript: return between(nd_font_brush_script_begin, nd_font_brush_script_end);
        case FontFile::Courier: return between(nd_font_courier_begin, nd_font_courier_end);
        case FontFile::SansRegular: return between(nd_font_sans_regular_begin, nd_font_sans_regular_end);
        case FontFile::SansBold: return between(nd_font_sans_bold_begin, nd_font_sans_bold_end);
    }
    return {};
}

}  // namespace assets
