#pragma once
// Soft focus: repeated box blurs, close to a Gaussian of the given radius.

#include "assets/paint/Image.h"

namespace paint {

void blur(Mask& m, int radius);
void blur(Image& img, int radius);

}  // namespace paint
