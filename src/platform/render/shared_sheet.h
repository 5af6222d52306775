#pragma once

#include "platform/render/texture.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ravok {

/// One large texture that holds copies of the small pictures now on screen, so that a room full of props, each from a
/// file of its own, takes a few draw calls. It is only a cache: a picture that finds no room is drawn from its own
/// texture, and the sheet starts afresh once it is full of pictures that are no longer shown.
class SharedSheet {
public:
    /// Takes a texture coordinate of the picture to one of the sheet.
    struct Place {
        Vec2 scale;
        Vec2 offset;

        Vec2 map(Vec2 uv) const { return {uv.x * scale.x + offset.x, uv.y * scale.y + offset.y}; }
    };

    void beginFrame();
    /// Where the part `uv` of the picture is, copying it in if it is new; null when it is too large or there is no
    /// room. A picture must always be asked for with the same part.
    const Place* place(Texture& picture, const Rect& uv);
    Texture* texture() const { return m_texture; }

private:
    struct Entry {
        Place place;
        int area = 0;
        std::uint64_t lastFrame = 0;
    };
    /// A row of pictures of about one height; its width is the part in use.
    using Shelf = PixelRect;

    Entry* admit(Texture& picture, const Rect& uv);
    std::optional<PixelRect> allocate(int width, int height);

    RefPtr<Texture> m_texture;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::vector<Shelf> m_shelves;
    std::uint64_t m_frame = 0;
    int m_heldArea = 0;
    int m_shownArea = 0;
    bool m_overflowed = false;
};

} // namespace ravok
