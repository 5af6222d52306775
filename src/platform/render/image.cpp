/*
 * Keeps a picture as packed pixels of four bytes, red first and alpha last, and loads, saves and
 * edits it. load() passes a file's bytes to decode(), which picks the codec and premultiplies the
 * colours of a PNG unless the calling thread has turned that off. A size out of range leaves the
 * image empty instead of failing, so callers have to check isEmpty().
 */
#include "platform/render/image.h"

#include "platform/core/log.h"
#include "platform/files/file_system.h"
#include "platform/render/image_codecs.h"

#include <algorithm>
#include <cstring>

namespace ravok {

namespace {

constexpr const char* kLogTag = "Image";

// Per thread, so that a switch on the main thread never reaches the loader.
thread_local bool s_premultiplyAlpha = true;

} // namespace

Image::Image(int width, int height, Color4 fill) {
    if (width <= 0 || height <= 0 || width > kMaxSidePixels || height > kMaxSidePixels) {
        return;
    }
    m_width = width;
    m_height = height;
    // The cast comes first so that the product is not worked out in int. New bytes are zero, which
    // is why a transparent fill needs no loop.
    m_bytes.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel);
    if (fill != kTransparent) {
        for (std::size_t i = 0; i < m_bytes.size(); i += kBytesPerPixel) {
            std::memcpy(&m_bytes[i], &fill, kBytesPerPixel);
        }
    }
}

std::optional<Image> Image::load(const std::string& file) {
    const std::optional<std::string> bytes = FileSystem::instance().read(file);
    if (!bytes) {
        return std::nullopt;
    }
    return decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, file);
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    // The content decides, not the name, and whatever is not a JPEG is tried as a PNG. A JPEG has
    // no alpha to premultiply.
    const bool jpeg = codecs::isJpeg(bytes);
    std::string error;
    std::optional<Image> image = jpeg ? codecs::decodeJpeg(bytes, error) : codecs::decodePng(bytes, error);
    if (!image) {
        logError(kLogTag, "cannot read %s: %s", name.c_str(), error.c_str());
    } else if (!jpeg && s_premultiplyAlpha) {
        image->premultiplyAlpha();
    }
    return image;
}

void Image::setPremultiplyAlphaOff() {
    s_premultiplyAlpha = false;
}

void Image::setPremultiplyAlphaOn() {
    s_premultiplyAlpha = true;
}

bool Image::saveToFile(const std::string& path, bool dropAlpha) const {
    std::optional<std::string> bytes;
    if (!isEmpty()) {
        const bool jpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
        // Any other ending gives a PNG, and only there does dropAlpha count.
        bytes = jpeg ? codecs::encodeJpeg(*this) : codecs::encodePng(*this, dropAlpha);
    }
    if (!bytes) {
        logError(kLogTag, "cannot encode %s", path.c_str());
        return false;
    }
    return FileSystem::instance().write(path, *bytes);
}

Color4 Image::pixel(int x, int y) const {
    if (!contains(x, y)) {
        return kTransparent;
    }
    const std::uint8_t* p = &m_bytes[(static_cast<std::size_t>(y) * m_width + x) * kBytesPerPixel];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4 color) {
    if (contains(x, y)) {
        std::memcpy(&m_bytes[(static_cast<std::size_t>(y) * m_width + x) * kBytesPerPixel], &color, kBytesPerPixel);
    }
}

void Image::flipVertically() {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{m_width} * kBytesPerPixel;
    // Swaps rows from the outside in. With an odd height the middle row stays where it is.
    for (int y = 0; y < m_height / 2; ++y) {
        const auto upper = m_bytes.begin() + y * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, m_bytes.end() - (y + 1) * rowBytes);
    }
}

void Image::premultiplyAlpha() {
    for (std::uint8_t *p = m_bytes.data(), *end = p + m_bytes.size(); p != end; p += kBytesPerPixel) {
        if (p[3] != 255) {
            for (std::uint8_t& channel : std::span(p, 3)) {
                // Adding 1 and shifting replaces a division by 255: at alpha 128, 200 becomes 200
                // * 129 >> 8 = 100. Alpha 0 gives 0 for every channel.
                channel = static_cast<std::uint8_t>((channel * (p[3] + 1)) >> 8);
            }
        }
    }
}

void Image::unpremultiplyAlpha() {
    for (std::uint8_t *p = m_bytes.data(), *end = p + m_bytes.size(); p != end; p += kBytesPerPixel) {
        // Alpha 0 would divide by zero, and its colour is lost anyway. Rounding is not undone: 100
        // at alpha 128 returns as 199, not 200. The cap matters when a channel exceeds its alpha,
        // as 200 at alpha 100 would give 510.
        if (p[3] != 0 && p[3] != 255) {
            for (std::uint8_t& channel : std::span(p, 3)) {
                channel = static_cast<std::uint8_t>(std::min(channel * 255 / p[3], 255));
            }
        }
    }
}

} // namespace ravok
