/*
 * Converts between the bytes of PNG and JPEG files and the pixels of an Image, through libpng's
 * simplified interface and libjpeg. A failed decode returns nothing and fills in `error`; a failed
 * encode just returns nothing. Each JPEG job has two halves: the outer one owns the codec, the
 * error handler and the buffers, while the inner one makes the libjpeg calls and may be left by
 * longjmp. The outer half then destroys the codec on success and failure alike.
 */
#include "platform/render/image_codecs.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace ravok::codecs {

namespace {

constexpr int kJpegQuality = 90;
constexpr const char* kBadSize = "the picture is empty or too large";

/// libjpeg reports a failure by a call that must not return, so it jumps back to the function that set `onError`.
/// Those functions own nothing that needs destroying: it all lives in their callers.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors() {
        jpeg_std_error(this);
        // libjpeg passes back only the codec, whose `err` points at this object's base, so the
        // cast recovers the message and the jump target.
        error_exit = [](j_common_ptr codec) {
            auto* self = static_cast<JpegErrors*>(codec->err);
            self->format_message(codec, self->message.data());
            std::longjmp(self->onError, 1);
        };
        // A truncated file is only a warning to libjpeg, which would fill the rest with grey.
        emit_message = [](j_common_ptr codec, int level) {
            if (level < 0) {
                codec->err->error_exit(codec);
            }
        };
    }

    std::jmp_buf onError;
    // Stays empty unless libjpeg reported an error, which is how decodeJpeg tells a refused size
    // from a damaged file.
    std::array<char, JMSG_LENGTH_MAX> message{};
};

// Widens to size_t before multiplying. Row 2 of a picture 100 pixels wide starts at byte 2 * 100 *
// 4 = 800.
std::size_t rowOffset(const Image& image, JDIMENSION row) {
    return std::size_t{row} * image.width() * Image::kBytesPerPixel;
}

bool readJpeg(jpeg_decompress_struct& codec, JpegErrors& errors, std::span<const std::uint8_t> bytes, Image& image) {
    codec.err = &errors;
    // Has to come before the first libjpeg call, since creating the codec can already fail and
    // jump here.
    if (setjmp(errors.onError)) {
        return false;
    }
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, bytes.data(), bytes.size());
    jpeg_read_header(&codec, TRUE);
    // Reading the header sets a default output format, so this must follow it and precede the
    // start.
    codec.out_color_space = JCS_EXT_RGBA;
    image = Image(static_cast<int>(codec.image_width), static_cast<int>(codec.image_height));
    if (image.isEmpty()) {
        return false;
    }
    jpeg_start_decompress(&codec);
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = &image.bytes()[rowOffset(image, codec.output_scanline)];
        jpeg_read_scanlines(&codec, &row, 1);
    }
    return true;
}

bool writeJpeg(jpeg_compress_struct& codec, JpegErrors& errors, const Image& image, unsigned char*& buffer,
               unsigned long& size) {
    codec.err = &errors;
    if (setjmp(errors.onError)) {
        return false;
    }
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &buffer, &size);
    codec.image_width = static_cast<JDIMENSION>(image.width());
    codec.image_height = static_cast<JDIMENSION>(image.height());
    codec.input_components = Image::kBytesPerPixel;
    codec.in_color_space = JCS_EXT_RGBA;
    // Picks its defaults from the input colour space, so that is set first; the quality then
    // replaces part of them.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, kJpegQuality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        auto row = const_cast<JSAMPROW>(&image.bytes()[rowOffset(image, codec.next_scanline)]);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

std::vector<std::uint8_t> withoutAlpha(std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(rgba.size() / Image::kBytesPerPixel * 3);
    for (auto pixel = rgba.begin(); pixel != rgba.end(); pixel += Image::kBytesPerPixel) {
        rgb.insert(rgb.end(), pixel, pixel + 3);
    }
    return rgb;
}

} // namespace

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = png.message;
        return std::nullopt;
    }
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (image.isEmpty()) {
        // png_image_finish_read would free the reader's memory, but it is not reached on this
        // path.
        png_image_free(&png);
        error = kBadSize;
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    // Takes 16-bit files that name no gamma as sRGB; libpng would otherwise treat them as linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&png, nullptr, image.bytes().data(), 0, nullptr)) {
        error = png.message;
        return std::nullopt;
    }
    return image;
}

std::optional<std::string> encodePng(const Image& image, bool dropAlpha) {
    // Photos are saved while the child waits, so speed counts for more than size.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width()),
                  .height = static_cast<png_uint_32>(image.height()),
                  .format = dropAlpha ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    const std::vector<std::uint8_t> rgb = dropAlpha ? withoutAlpha(image.bytes()) : std::vector<std::uint8_t>{};
    const std::uint8_t* pixels = dropAlpha ? rgb.data() : image.bytes().data();

    // An upper bound for the encoded size, so one write is enough. The call puts the real length
    // in `size`, and the string shrinks to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, nullptr)) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

bool isJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
}

std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes, std::string& error) {
    JpegErrors errors;
    // Zeroed, so that destroying it is valid even when creating it failed.
    jpeg_decompress_struct codec{};
    Image image;
    const bool read = readJpeg(codec, errors, bytes, image);
    jpeg_destroy_decompress(&codec);
    if (!read) {
        error = errors.message.front() != '\0' ? errors.message.data() : kBadSize;
        return std::nullopt;
    }
    return image;
}

std::optional<std::string> encodeJpeg(const Image& image) {
    JpegErrors errors;
    jpeg_compress_struct codec{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::optional<std::string> bytes;
    if (writeJpeg(codec, errors, image, buffer, size)) {
        // libjpeg allocated the buffer with malloc; the owner frees it even if copying into the
        // string throws.
        const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
        bytes.emplace(reinterpret_cast<const char*>(owned.get()), size);
    }
    jpeg_destroy_compress(&codec);
    return bytes;
}

} // namespace ravok::codecs
