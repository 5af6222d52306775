#pragma once

#include "platform/render/image.h"

/// The file formats behind Image. Colours pass through unchanged; a failed decode says why in `error`.
namespace ravok::codecs {

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string& error);
std::optional<std::string> encodePng(const Image& image, bool dropAlpha);

bool isJpeg(std::span<const std::uint8_t> bytes);
std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes, std::string& error);
std::optional<std::string> encodeJpeg(const Image& image);

} // namespace ravok::codecs
