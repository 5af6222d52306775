/*
 * Stretches a picture over the node's content size while its corners keep their size. Each axis is
 * cut in four places, once in node units and once as fractions of the picture, and the cuts
 * combine into a grid of nine quads. Drawing falls back to the plain sprite when slicing is off or
 * there is no picture to cut.
 */
#include "platform/scene/nine_slice_sprite.h"

#include "platform/render/renderer.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/texture_cache.h"

#include <array>

namespace ravok {

namespace {

/// The four cuts along one axis: where they fall in the node, and as fractions of the picture.
struct Cuts {
    std::array<float, 4> node;
    std::array<float, 4> picture;
};

Cuts cutAxis(float pictureLength, float firstCap, float lastCap, float nodeLength) {
    // The first cap has priority: the last one gets at most what is left of the picture.
    firstCap = std::clamp(firstCap, 0.f, pictureLength);
    lastCap = std::clamp(lastCap, 0.f, pictureLength - firstCap);
    // A node too small for both caps squeezes them.
    const float squeeze = firstCap + lastCap > nodeLength ? nodeLength / (firstCap + lastCap) : 1.f;
    // A picture of 30 with caps of 10 in a node of 100 is cut at 0, 10, 90, 100. In a node of 10
    // the squeeze is 0.5 and the cuts are 0, 5, 5, 10, leaving no middle.
    return {{0.f, firstCap * squeeze, nodeLength - lastCap * squeeze, nodeLength},
            {0.f, firstCap / pictureLength, 1.f - lastCap / pictureLength, 1.f}};
}

} // namespace

NineSliceSprite* NineSliceSprite::create() {
    return autoreleased<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

NineSliceSprite* NineSliceSprite::createWithTexture(Texture* texture) {
    NineSliceSprite* sprite = create();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

Size NineSliceSprite::getOriginalSize() const {
    return getSpriteFrame().originalSize;
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Size picture = getTextureRect().size;
    if (!m_sliced || !getTexture() || picture.isEmpty()) {
        Sprite::draw(renderer, nodeToWorld);
        return;
    }
    if (getContentSize().isEmpty()) {
        return;
    }
    // Without insets the middle third is stretched.
    const Rect middle = m_capInsets.isEmpty() ? Rect(picture.toVec2() / 3.f, picture / 3.f) : m_capInsets;
    const Cuts across = cutAxis(picture.width, middle.minX(), picture.width - middle.maxX(), getContentSize().width);
    // The insets count y from the picture's top but the node from its bottom, so the bottom cap is
    // the height minus maxY.
    const Cuts up = cutAxis(picture.height, picture.height - middle.maxY(), middle.minY(), getContentSize().height);

    const Quad whole = getQuad();
    const auto vertex = [&](std::size_t column, std::size_t row) {
        // Supplies the texture coordinates and colour; the position is then replaced by the node's
        // own cut.
        Vertex result = whole.at(across.picture[column], up.picture[row]);
        result.position = {across.node[column], up.node[row]};
        return result;
    };
    std::array<Quad, 9> slices;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // Slices run left to right from the bottom row up, so slice 5 is column 2 of row 1.
        const std::size_t x = i % 3;
        const std::size_t y = i / 3;
        slices[i] = {vertex(x, y), vertex(x + 1, y), vertex(x, y + 1), vertex(x + 1, y + 1)};
    }
    renderer.drawQuads(material(), slices, nodeToWorld);
}

} // namespace ravok
