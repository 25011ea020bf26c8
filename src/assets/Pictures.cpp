#include "assets/Pictures.h"

#include <cstdint>
#include <stdexcept>

#include "assets/PictureTable.h"

// The painted pixels, laid out as the picture table says (see pictures.S.in).
extern "C" const ui::Rgb nd_pictures_data[];
extern "C" const std::uint64_t nd_pictures_size;

namespace assets {

ui::Bitmap loadPicture(Pic id) {
    if (nd_pictures_size != kTotalPixels * sizeof(ui::Rgb))
        throw std::logic_error("the embedded pictures do not match the picture table");
    const PictureInfo& info = pictureInfo(id);
    const ui::Rgb* first = nd_pictures_data + pixelOffset(id);
    ui::Bitmap bitmap;
    bitmap.width = info.width;
    bitmap.height = info.height;
    bitmap.pixels.assign(first, first + pixelCount(info));
    return bitmap;
}

}  // namespace assets
