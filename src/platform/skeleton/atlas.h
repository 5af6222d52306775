#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace ravok {

class Texture;

struct AtlasPage {
    std::string imageFile;
    RefPtr<Texture> texture; ///< Null until `Atlas::attachTextures`.
};

/// One picture of an atlas. All measures are in pixels.
struct AtlasRegion {
    const AtlasPage* page = nullptr;
    Vec2 topLeft; ///< In the page.
    Size size;
    Size originalSize; ///< Before trimming. A negative height turns the picture upside down.
    Vec2 offset;       ///< Of the kept part's bottom left in the original picture.
};

/// Says where a skeleton's pictures lie in its page images (docs/skeleton-format.md).
/// Reading one is safe on any thread, because it touches no texture: those are attached later, on the main thread.
class Atlas {
public:
    /// Gives the texture of a page's image file, or null.
    using PageLoader = std::function<Texture*(const std::string& imageFile)>;

    /// Null, with a log line, for a missing or malformed file.
    static std::shared_ptr<Atlas> load(const std::string& file);
    /// Page names get `folder` in front. A malformed text is logged under `sourceName` and gives null.
    static std::shared_ptr<Atlas> parse(std::string_view text, const std::string& folder,
                                        const std::string& sourceName);

    Atlas() = default;
    Atlas(const Atlas&) = delete; // Regions point at their pages.
    Atlas& operator=(const Atlas&) = delete;

    /// Gives every page that lacks one its texture; false when an image cannot be had. Main thread only.
    bool attachTextures(const PageLoader& loader);

    const std::deque<AtlasPage>& pages() const { return m_pages; }
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::deque<AtlasPage> m_pages;
    std::unordered_map<std::string, AtlasRegion> m_regions;
};

} // namespace ravok
