/*
 * Reads the text that says where pictures lie in page images. `parse` walks the lines: the first
 * name, or one after a blank line, opens a page; the lines with a colon below it are its header
 * and are skipped; each further name starts a region whose indented lines go to `parseRegion`. One
 * malformed region rejects the whole atlas. Textures come later through `attachTextures`, so
 * reading needs none.
 */
#include "platform/skeleton/atlas.h"

#include <limits>
#include <optional>
#include <span>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/render/texture.h"

namespace ravok {
namespace {

/// "x, y", if both are numbers that a picture can have.
std::optional<Vec2> parsePair(std::string_view text) {
    constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::string> numbers = split(text, ",");
    if (numbers.size() != 2) {
        return std::nullopt;
    }
    const Vec2 pair{parseFloat(trim(numbers[0]), kNotANumber), parseFloat(trim(numbers[1]), kNotANumber)};
    // NaN fails any such comparison, so this also rejects text that did not parse. Negative
    // numbers pass, as an offset or a flipped height may need them.
    const bool sane = std::abs(pair.x) <= Image::kMaxSidePixels && std::abs(pair.y) <= Image::kMaxSidePixels;
    return sane ? std::optional(pair) : std::nullopt;
}

/// Reads the "key: value" lines below a region's name.
std::optional<AtlasRegion> parseRegion(const AtlasPage& page, std::span<const std::string> lines) {
    std::optional<Vec2> xy, size, orig, offset;
    for (const std::string_view line : lines) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = trim(line.substr(0, colon));
        const std::string_view value = trim(line.substr(colon + 1));
        // False only when the key is `name` and its value is malformed; any other key leaves the
        // pair alone and passes.
        const auto readInto = [&](std::string_view name, std::optional<Vec2>& pair) {
            return key != name || (pair = parsePair(value));
        };
        if (!readInto("xy", xy) || !readInto("size", size) || !readInto("orig", orig) || !readInto("offset", offset) ||
            (key == "rotate" && value != "false")) {
            return std::nullopt;
        }
    }
    if (!xy || !size) {
        return std::nullopt;
    }
    const Vec2 original = orig.value_or(*size);
    // The original height may be negative for a flip, but neither side may be near zero, since
    // `Attachment::makeRegion` divides by them.
    if (xy->x < 0 || xy->y < 0 || size->x <= 0 || size->y <= 0 || original.x < 1 || std::abs(original.y) < 1) {
        return std::nullopt;
    }
    return AtlasRegion{&page, *xy, {size->x, size->y}, {original.x, original.y}, offset.value_or(Vec2{})};
}

bool isIndentedText(const std::string& line) {
    // The blank test comes first, so `front` is not called on an empty string.
    return !trim(line).empty() && (line.front() == ' ' || line.front() == '\t');
}

} // namespace

std::shared_ptr<Atlas> Atlas::load(const std::string& file) {
    const std::optional<std::string> text = FileSystem::instance().read(file);
    if (!text) {
        logMissing("file", file);
        return nullptr;
    }
    return parse(*text, folderOf(file), file);
}

std::shared_ptr<Atlas> Atlas::parse(std::string_view text, const std::string& folder, const std::string& sourceName) {
    auto atlas = std::make_shared<Atlas>();
    const std::vector<std::string> lines = split(text, "\n");
    const AtlasPage* page = nullptr;
    bool inPageHeader = false;
    for (auto line = lines.begin(); line != lines.end();) {
        const std::string name(trim(*line++));
        if (name.empty()) {
            page = nullptr;
        } else if (!page) {
            // A deque does not move its elements when it grows at the end, so the regions' page
            // pointers stay valid.
            page = &atlas->m_pages.emplace_back(AtlasPage{folder + name, nullptr});
            inPageHeader = true;
        } else if (!inPageHeader || name.find(':') == std::string::npos) {
            inPageHeader = false;
            const auto regionEnd = std::find_if_not(line, lines.end(), isIndentedText);
            const std::optional<AtlasRegion> region = parseRegion(*page, {line, regionEnd});
            if (!region) {
                logError("Atlas", "%s: region \"%s\" is malformed", sourceName.c_str(), name.c_str());
                return nullptr;
            }
            // Of two regions with the same name the first is kept.
            atlas->m_regions.emplace(name, *region);
            line = regionEnd;
        }
    }
    return atlas;
}

bool Atlas::attachTextures(const PageLoader& loader) {
    for (AtlasPage& page : m_pages) {
        // After a failure, a second call goes on with the pages that still lack a texture.
        if (!page.texture) {
            page.texture = loader(page.imageFile);
        }
        if (!page.texture) {
            logMissing("file", page.imageFile);
            return false;
        }
    }
    return true;
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    const auto found = m_regions.find(name);
    return found == m_regions.end() ? nullptr : &found->second;
}

} // namespace ravok
