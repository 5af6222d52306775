#include "desktop/picture.h"

#include <fstream>
#include <sstream>

#include "platform/render/image.h"

namespace ravok {

Picture Picture::from(Image image) {
    image.unpremultiplyAlpha();
    return {image.width(), image.height(), {image.bytes().begin(), image.bytes().end()}};
}

std::optional<Picture> Picture::load(const std::string& path) {
    // Not through the game's search path, which is set up while the splash is being read.
    std::ostringstream file;
    file << std::ifstream(path, std::ios::binary).rdbuf();
    const std::vector<std::uint8_t> bytes(file.view().begin(), file.view().end());
    if (std::optional<Image> image = Image::decode(bytes, path)) {
        return from(std::move(*image));
    }
    return std::nullopt;
}

} // namespace ravok
