#include "desktop/picture.h"

#include <cstdio>

#include <png.h>

namespace ravok {

std::optional<Picture> Picture::loadPng(const std::string& path) {
    constexpr png_uint_32 kLargestSidePixels = 8192;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) && png.width <= kLargestSidePixels &&
        png.height <= kLargestSidePixels) {
        png.format = PNG_FORMAT_RGBA;
        Picture picture{static_cast<int>(png.width), static_cast<int>(png.height)};
        picture.pixels.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, picture.pixels.data(), 0, nullptr)) {
            return picture;
        }
    }
    std::fprintf(stderr, "ravok: cannot read the picture %s\n", path.c_str());
    png_image_free(&png);
    return std::nullopt;
}

} // namespace ravok
