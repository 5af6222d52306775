/*
 * Keeps copies of small pictures on one square texture, packed side by side on shelves that are
 * stacked from y 0 upwards. A lookup goes by content id; on a miss an area is reserved, the pixels
 * are copied over and the mapping of texture coordinates is stored for later frames. Areas are not
 * given back singly: the sheet is emptied as a whole at the start of a frame, so a place obtained
 * earlier must not be kept across that point.
 */
#include "platform/render/shared_sheet.h"

#include "platform/render/gl_device.h"

namespace ravok {

namespace {

constexpr int kSidePixels = 2048;
constexpr int kLongestPictureSidePixels = 640;
constexpr int kLargestPictureArea = 400 * 400;
constexpr int kShelfHeightStepPixels = 16;

} // namespace

void SharedSheet::beginFrame() {
    // Only when half of it is idle: a scene that simply has too many pictures must not copy them every frame.
    if (m_overflowed && m_shownArea < m_heldArea / 2) {
        m_entries.clear();
        m_shelves.clear();
        m_heldArea = 0;
    }
    m_overflowed = false;
    m_shownArea = 0;
    ++m_frame;
}

const SharedSheet::Place* SharedSheet::place(Texture& picture, const Rect& uv) {
    const auto found = m_entries.find(picture.contentId());
    // Callers may hold the returned address while more pictures are admitted, since an
    // unordered_map does not move its elements when it grows.
    Entry* entry = found != m_entries.end() ? &found->second : admit(picture, uv);
    if (!entry) {
        return nullptr;
    }
    // Counts a picture once per frame however often it is drawn. A new entry has frame 0, so it
    // counts too once beginFrame() has run.
    if (entry->lastFrame != m_frame) {
        entry->lastFrame = m_frame;
        m_shownArea += entry->area;
    }
    return &entry->place;
}

SharedSheet::Entry* SharedSheet::admit(Texture& picture, const Rect& uv) {
    // With one more pixel all round, for the filter to read.
    const Size size = picture.size();
    // For example, u from 0.25 to 0.5 of a picture 64 wide gives left 15 and width 18: the 16
    // pixels and one on each side.
    const float left = std::floor(uv.minX() * size.width) - 1.f;
    const float top = std::floor(uv.minY() * size.height) - 1.f;
    const float width = std::ceil(uv.maxX() * size.width) + 1.f - left;
    const float height = std::ceil(uv.maxY() * size.height) + 1.f - top;
    // Such a picture does not set m_overflowed, because emptying the sheet would not make it fit.
    if (std::max(width, height) > kLongestPictureSidePixels || width * height > kLargestPictureArea) {
        return nullptr;
    }
    const std::optional<PixelRect> area = allocate(static_cast<int>(width), static_cast<int>(height));
    if (!area) {
        m_overflowed = true;
        return nullptr;
    }
    if (!m_texture) {
        m_texture = makeRef<Texture>(kSidePixels, kSidePixels);
    }
    gl::copy(picture, {left / size.width, top / size.height, width / size.width, height / size.height}, *m_texture,
             *area);
    m_heldArea += area->area();
    // Undoes the crop: with left 15 and area x 100, picture pixel 16 lands on sheet pixel 101.
    const Vec2 corner{static_cast<float>(area->x) - left, static_cast<float>(area->y) - top};
    return &(m_entries[picture.contentId()] = {{size.toVec2() / kSidePixels, corner / kSidePixels}, area->area()});
}

std::optional<PixelRect> SharedSheet::allocate(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height >= height && shelf.width + width <= kSidePixels && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    const int freeFrom = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    // Rounds up to a step, so 18 becomes 32 and pictures of similar height can share a shelf.
    const int newHeight = (height + kShelfHeightStepPixels - 1) / kShelfHeightStepPixels * kShelfHeightStepPixels;
    // A shelf over twice the needed height is used only when no new one fits below the limit.
    if ((!best || best->height > 2 * newHeight) && freeFrom + newHeight <= kSidePixels) {
        best = &m_shelves.emplace_back(Shelf{0, freeFrom, 0, newHeight});
    }
    if (!best) {
        return std::nullopt;
    }
    best->width += width;
    return PixelRect{best->width - width, best->y, width, height};
}

} // namespace ravok
