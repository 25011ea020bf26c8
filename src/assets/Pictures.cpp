#include "assets/Pictures.h"

#include <cstring>
#include <stdexcept>

#include "assets/PictureTable.h"

extern "C" const unsigned char nd_pictures_begin[];
extern "C" const unsigned char nd_pictures_end[];

namespace assets {

ui::Bitmap loadPicture(Pic id) {
    const PictureInfo& info = pictureInfo(id);
    const std::size_t bytes = pixelCount(info) * sizeof(ui::Rgb);
    const std::size_t offset = pixelOffset(id) * sizeof(ui::Rgb);
    const auto embedded = static_cast<std::size_t>(nd_pictures_end - nd_pictures_begin);
    if (embedded != kTotalPixels * sizeof(ui::Rgb))
        throw std::logic_error("the embedded pictures do not match the picture table");

    ui::Bitmap bitmap;
    bitmap.width = info.width;
    bitmap.height = info.height;
    bitmap.pixels.resize(pixelCount(info));
    std::memcpy(bitmap.pixels.data(), nd_pictures_begin + offset, bytes);
    return bitmap;
}

}  // namespace assets
