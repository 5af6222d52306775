/*
 * Keeps which part of a texture to show and turns it into a quad for the renderer. The factories
 * and init forms lead to initWithTexture(), and changes of picture go through setSpriteFrame(),
 * which stores the frame, rebuilds the quad and sets the content size. updateQuad() works out only
 * corners and texture coordinates; colour is added when the quad is asked for. Whatever changes
 * the frame or a flip must therefore call updateQuad(), but a change of colour need not.
 */
#include "platform/scene/sprite.h"

#include "platform/render/program.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/texture_cache.h"

namespace ravok {

Sprite* Sprite::create() {
    return autoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::instance().addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    // The null test comes first because the size is read from the texture.
    return texture ? createWithTexture(texture, {{}, texture->size()}) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = texture ? create() : nullptr;
    return sprite && sprite->initWithTexture(texture, rect, rotated) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame* frame) {
    Sprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite::Sprite() {
    setAnchorPoint(kAnchorCentre);
}

Sprite::~Sprite() = default;

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::instance().addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(TextureCache::instance().addImage(file), rect, false);
}

bool Sprite::initWithTexture(Texture* texture) {
    return texture && initWithTexture(texture, {{}, texture->size()}, false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        return false;
    }
    m_texture = texture;
    setBlendFunc(kBlendNormal);
    // The flips are cleared directly, without their setters, because setTextureRect() below
    // rebuilds the quad anyway.
    m_flippedX = false;
    m_flippedY = false;
    setAnchorPoint(kAnchorCentre);
    setTextureRect(rect, rotated);
    return true;
}

bool Sprite::initWithSpriteFrame(const SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->texture, frame->rect, frame->rotated)) {
        return false;
    }
    // initWithTexture() knows only the rectangle; this second step brings in the frame's offset
    // and original size.
    setSpriteFrame(*frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // Set before the call below, which builds its frame from m_texture.
    m_texture = texture;
    setTextureRect({{}, texture ? texture->size() : Size()});
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (texture) {
        setTexture(texture);
    }
    return texture != nullptr;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    setSpriteFrame({m_texture, rect, rotated, {}, rect.size});
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    m_texture = frame.texture;
    m_rect = frame.rect;
    m_rotated = frame.rotated;
    m_frameOffset = frame.offset;
    // A frame without an original size counts as untrimmed. For a trimmed one the node takes the
    // original size, so anchor and children stay put whatever was cut away.
    m_frameSize = frame.originalSize.isEmpty() ? frame.rect.size : frame.originalSize;
    updateQuad();
    setContentSize(m_frameSize);
}

SpriteFrame Sprite::getSpriteFrame() const {
    return {m_texture, m_rect, m_rotated, m_frameOffset, m_frameSize};
}

void Sprite::setFlippedX(bool flipped) {
    m_flippedX = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    m_flippedY = flipped;
    updateQuad();
}

void Sprite::setProgram(Program* program) {
    m_program = program;
}

Quad Sprite::getQuad() const {
    Quad quad = m_quad;
    // Coloured on a copy at each call, so m_quad stays free of colour and a new tint or opacity
    // shows without a rebuild.
    quad.setColor(premultiply(getDisplayedColor(), getDisplayedOpacity()));
    return quad;
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (m_texture) {
        renderer.drawQuad(material(), getQuad(), nodeToWorld);
    }
}

Material Sprite::material() const {
    return {m_texture, m_blend, m_program};
}

void Sprite::updateQuad() {
    // Without a texture, a size of 1 by 1 avoids dividing by zero.
    const Size texture = m_texture ? m_texture->size() : Size(1.f, 1.f);
    // m_rect holds the upright size; a rotated picture lies in the texture with its sides swapped,
    // so 30 by 50 covers 50 by 30 there.
    const Size stored = m_rotated ? Size(m_rect.size.height, m_rect.size.width) : m_rect.size;
    const Rect uv{m_rect.minX() / texture.width, m_rect.minY() / texture.height, stored.width / texture.width,
                  stored.height / texture.height};
    // The offset is mirrored too, so a trimmed picture flips about the frame's centre. In a frame
    // 100 wide, a part 40 wide with offset 10 covers 40 to 80, and flipped 20 to 60.
    const Vec2 offset{m_flippedX ? -m_frameOffset.x : m_frameOffset.x, m_flippedY ? -m_frameOffset.y : m_frameOffset.y};
    m_quad = Quad::fromRect(Rect::centredOn(m_frameSize.centre() + offset, m_rect.size), uv, {});

    auto& [bottomLeft, bottomRight, topLeft, topRight] = m_quad;
    if (m_rotated) {
        // The picture is stored a quarter turn clockwise, so its top left is found at the stored
        // top right, and so on round. The first value is saved because the next line overwrites
        // it.
        const Vec2 first = bottomLeft.uv;
        bottomLeft.uv = topLeft.uv;
        topLeft.uv = topRight.uv;
        topRight.uv = bottomRight.uv;
        bottomRight.uv = first;
    }
    // Flips come after the turn, so they swap corners as shown on the node, not as stored in the
    // texture.
    if (m_flippedX) {
        std::swap(bottomLeft.uv, bottomRight.uv);
        std::swap(topLeft.uv, topRight.uv);
    }
    if (m_flippedY) {
        std::swap(bottomLeft.uv, topLeft.uv);
        std::swap(bottomRight.uv, topRight.uv);
    }
}

} // namespace ravok
