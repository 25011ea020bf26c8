#include "assets/paint/Image.h"

namespace paint {

void stamp(Image& img, const Mask& m, int ox, int oy, Color c, float opacity) {
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) blend(img, ox + x, oy + y, c, m.at(x, y) * opacity);
}

void glow(Image& img, const Mask& m, int ox, int oy, Color c, float strength) {
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) addLight(img, ox + x, oy + y, c, m.at(x, y) * strength);
}

void paste(Image& dst, const Image& src, int ox, int oy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (dst.contains(ox + x, oy + y)) dst.at(ox + x, oy + y) = src.at(x, y);
}

}  // namespace paint
