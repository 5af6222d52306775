/*
 * Shows an image through a nine-slice child, while the node itself carries the content size.
 * Changes to the image, the size or the scale-9 mode lead to refreshScale9Sprite, which fits the
 * child to the content size again. Blend function and program go to the node and the child alike.
 */
#include "toolkit/sprites/kz_sprite_image_view.h"

#include "platform/scene/nine_slice_sprite.h"

namespace ravok {

KZSpriteImageView* KZSpriteImageView::create() {
    return createWithInit<KZSpriteImageView>();
}

KZSpriteImageView* KZSpriteImageView::create(const std::string& file, bool premultiplied) {
    KZSpriteImageView* view = create();
    view->initWithFile(file, premultiplied);
    return view;
}

KZSpriteImageView::KZSpriteImageView() : m_picture(NineSliceSprite::create()) {
    // The picture's anchor is at zero, so scaling stretches it away from the node's origin, across
    // the content rectangle.
    m_picture->setScale9Enabled(false);
    m_picture->setAnchorPoint({});
    getProtectedNode()->addChild(m_picture);
}

bool KZSpriteImageView::showImage(Texture* texture, const Rect& rect) {
    m_picture->setTexture(texture);
    m_picture->setTextureRect(rect);
    // A loaded image goes through this class's setContentSize and so obeys the kept size; the
    // other branch calls the base version, which leaves m_keptSize alone.
    if (isSpriteLoaded()) {
        setContentSize(rect.size);
    } else if (!m_keepsSize || m_keptSize == Size{}) {
        // The placeholder's size must not be the one that is kept.
        KZSprite::setContentSize(rect.size);
    }
    refreshScale9Sprite();
    return true;
}

void KZSpriteImageView::setContentSize(const Size& size) {
    // The size is recorded even while keeping is off, so switching it on holds the latest one.
    // With 100x50 kept, a later 200x80 is dropped and 100x50 applied again. A zero size counts as
    // none given yet.
    if (!m_keepsSize || m_keptSize == Size{}) {
        m_keptSize = size;
    }
    KZSprite::setContentSize(m_keptSize);
    refreshScale9Sprite();
}

void KZSpriteImageView::setScale9Enabled(bool enabled) {
    m_picture->setScale9Enabled(enabled);
    refreshScale9Sprite();
}

bool KZSpriteImageView::isScale9Enabled() const {
    return m_picture->isScale9Enabled();
}

void KZSpriteImageView::setCapInsets(const Rect& insets) {
    m_picture->setCapInsets(insets);
}

Rect KZSpriteImageView::getCapInsets() const {
    return m_picture->getCapInsets();
}

void KZSpriteImageView::refreshScale9Sprite() {
    const Size size = getContentSize();
    const Size original = m_picture->getOriginalSize();
    if (isScale9Enabled()) {
        // Undoes the scale that the other mode leaves behind, which would stretch the fixed
        // borders too.
        m_picture->setScale(1.f);
        m_picture->setContentSize(size);
    } else if (!original.isEmpty()) {
        m_picture->setContentSize(original);
        // A 100x50 image in a 200x50 view gets scales 2 and 1. The test above keeps a zero size
        // out of the division.
        m_picture->setScale(size.width / original.width, size.height / original.height);
    }
}

void KZSpriteImageView::setBlendFunc(BlendFunc blend) {
    KZSprite::setBlendFunc(blend);
    m_picture->setBlendFunc(blend);
}

void KZSpriteImageView::setProgram(Program* program) {
    KZSprite::setProgram(program);
    m_picture->setProgram(program);
}

KZBase* KZSpriteImageView::clone(bool copyAll, bool cloneOthers) {
    KZSpriteImageView* copy = create();
    if (m_picture->getTexture()) {
        copy->showImage(m_picture->getTexture(), m_picture->getTextureRect());
    }
    // Set while the copy's flag is still off, so the size is taken as it is. The kept size follows
    // separately because it can differ, as when a placeholder set the content size.
    copy->setContentSize(getContentSize());
    copy->m_keptSize = m_keptSize;
    copy->m_keepsSize = m_keepsSize;
    copy->setCapInsets(getCapInsets());
    copy->setScale9Enabled(isScale9Enabled());
    copyStateTo(copy, copyAll);
    cloneSubNodes(this, copy, copyAll, cloneOthers);
    return copy;
}

} // namespace ravok
