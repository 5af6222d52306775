#include "games/common/brushed_picture.h"

#include "platform/core/log.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"
#include "toolkit/canvas/kz_canvas.h"

namespace ravok {
namespace {

// A render texture stores its bottom row first and a loaded picture its top row. So that ours can stand in for a loaded
// one, everything is drawn into it upside down, which a canvas's texture already is.
enum class Rows { TopFirst, BottomFirst };

void stretchOver(RenderTexture& target, Texture* texture, Rows rows, BlendFunc blend) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    const Size size = target.getTexture()->size();
    sprite->setAnchorPoint({});
    sprite->setScale(size.width / texture->size().width, size.height / texture->size().height);
    sprite->setFlippedY(rows == Rows::TopFirst);
    sprite->setBlendFunc(blend);
    target.drawNode(*sprite);
}

void drawStrokes(RenderTexture& target, const KZCanvas& strokes, BlendFunc blend) {
    stretchOver(target, strokes.getRender()->getTexture(), Rows::BottomFirst, blend);
}

/// Fills the target with the picture, cut by the strokes if there are any.
void compose(RenderTexture* target, Texture* picture, const KZCanvas* strokes = nullptr, BlendFunc cut = {}) {
    if (!target) {
        return;
    }
    target->beginWithClear(0.f, 0.f, 0.f, 0.f);
    stretchOver(*target, picture, Rows::TopFirst, kBlendNormal);
    if (strokes) {
        drawStrokes(*target, *strokes, cut);
    }
    target->end();
}

} // namespace

BrushedPicture::BrushedPicture() = default;
BrushedPicture::BrushedPicture(BrushedPicture&&) noexcept = default;
BrushedPicture& BrushedPicture::operator=(BrushedPicture&&) noexcept = default;
BrushedPicture::~BrushedPicture() = default;

BrushedPicture::BrushedPicture(const std::string& file) {
    setPicture(file);
    if (m_picture) {
        m_shown = RenderTexture::create(m_picture->width(), m_picture->height());
        showWhole();
    }
}

Texture* BrushedPicture::getTexture() const {
    return m_shown ? m_shown->getTexture() : nullptr;
}

Size BrushedPicture::getSize() const {
    return m_shown ? getTexture()->size() : Size{};
}

void BrushedPicture::setPicture(const std::string& file) {
    if (Texture* picture = TextureCache::instance().addImage(file)) {
        m_picture = picture;
    } else {
        logMissing("file", file);
    }
}

void BrushedPicture::showWhole() {
    compose(m_shown, m_picture);
}

void BrushedPicture::erase(const KZCanvas& strokes) {
    compose(m_shown, m_picture, &strokes, kBlendErase);
}

void BrushedPicture::reveal(const KZCanvas& strokes) {
    compose(m_shown, m_picture, &strokes, kBlendMask);
}

void BrushedPicture::paintOver(const KZCanvas& strokes) {
    if (!m_shown) {
        return;
    }
    if (!m_scratch) {
        m_scratch = RenderTexture::create(getTexture()->width(), getTexture()->height());
    }
    compose(m_scratch, m_picture, &strokes, kBlendMask);
    // The old paint is taken off first, or the picture's soft edges would thicken with every stroke.
    m_shown->begin();
    drawStrokes(*m_shown, strokes, kBlendErase);
    stretchOver(*m_shown, m_scratch->getTexture(), Rows::TopFirst, kBlendAdd);
    m_shown->end();
}

} // namespace ravok
