/*
 * Draws nodes into a texture and shows that texture through a child sprite. begin() and end() push
 * and pop the renderer's target, so they must come in pairs, with the drawNode() calls between
 * them. Reading back and saving start from newImage().
 */
#include "platform/scene/render_texture.h"

#include "platform/render/renderer.h"
#include "platform/scene/sprite.h"

namespace ravok {

RenderTexture* RenderTexture::create(int width, int height, bool withDepth) {
    Texture* texture = Texture::createBlank(width, height);
    return texture ? autoreleased<RenderTexture>(*texture, withDepth) : nullptr;
}

RenderTexture::RenderTexture(Texture& texture, bool withDepth)
    : m_texture(&texture), m_sprite(Sprite::createWithTexture(&texture)), m_withDepth(withDepth) {
    // The rows are stored bottom first, while a sprite takes its texture's first row as the top.
    m_sprite->setFlippedY(true);
    addChild(m_sprite);
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::begin() {
    Renderer::instance().pushTarget(*m_texture, m_withDepth);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    Renderer::instance().clear({r, g, b, a});
}

void RenderTexture::drawNode(Node& node) {
    // The empty transform stands where the parent's would be, so only the node's own transform
    // places it.
    node.visit(Renderer::instance(), {});
    if (!m_queued) {
        Renderer::instance().flush();
    }
}

void RenderTexture::end() {
    Renderer::instance().popTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

Sprite* RenderTexture::getSprite() const {
    return m_sprite;
}

Image RenderTexture::newImage(bool topRowFirst) const {
    Image image = m_texture->readPixels();
    if (topRowFirst) {
        image.flipVertically();
    }
    return image;
}

void RenderTexture::readImage(Image& image) const {
    // Read once, outside the loops, because each read waits for the GPU.
    const Image picture = newImage(false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, picture.pixel(x, y));
        }
    }
}

bool RenderTexture::replaceWithImage(const Image& image) {
    return m_texture->kz_replaceTextureFromImage(image);
}

bool RenderTexture::saveToFile(const std::string& path) const {
    Image image = newImage();
    // The picture is premultiplied but PNG holds straight alpha; without this step, see-through
    // parts would be darkened twice when the file is loaded and drawn.
    image.unpremultiplyAlpha();
    return image.saveToFile(path);
}

} // namespace ravok
