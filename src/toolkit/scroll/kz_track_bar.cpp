/*
 * Builds a row of dot sprites and shows the selection by hiding one dot and putting a single
 * selection image in its place. Changing the files or the count discards every child and builds
 * the row again, so no sprite outlives such a call. A dot's tag is its index, which is how
 * selection finds it later. Rebuilding leaves the selection image hidden until setSelectIndex()
 * runs, so select after setting the files.
 */
#include "toolkit/scroll/kz_track_bar.h"

#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

KZTrackBar* KZTrackBar::create() {
    return createWithInit<KZTrackBar>();
}

KZTrackBar::KZTrackBar() {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCentre);
}

void KZTrackBar::setSpriteFile(const std::string& itemFile, const std::string& selectionFile, float scale,
                               float spacing) {
    m_itemFile = itemFile;
    m_selectionFile = selectionFile;
    m_imageScale = scale;
    m_spacing = spacing;
    recreateSprites();
}

void KZTrackBar::setCount(int count) {
    if (count > 0) {
        m_count = count;
        recreateSprites();
        setSelectIndex(0);
    }
}

KZSprite* KZTrackBar::addImage(const std::string& file, int zOrder, int tag) {
    KZSprite* image = KZSprite::create();
    image->initWithFile(file);
    image->setScale(m_imageScale);
    image->setAnchorPoint({});
    addChild(image, zOrder, tag);
    return image;
}

void KZTrackBar::recreateSprites() {
    removeAllChildren();
    // The old selection image went with the children. setSelectIndex() takes null to mean that
    // there is no row.
    m_selection = nullptr;
    if (m_count <= 0 || m_itemFile.empty()) {
        return;
    }
    m_selection = addImage(m_selectionFile, 1, kNoTag);
    m_selection->setVisible(false);

    const Size dot = m_selection->getBoundingBox().size;
    const float step = dot.width + m_spacing;
    // The last dot has no gap after it. Three dots 20 wide with spacing 10 give a step of 30,
    // positions 0, 30 and 60, and a width of 80.
    setContentSize({step * static_cast<float>(m_count) - m_spacing, dot.height});
    for (int index = 0; index < m_count; ++index) {
        addImage(m_itemFile, 0, index)->setPositionX(step * static_cast<float>(index));
    }
}

void KZTrackBar::setSelectIndex(int index) {
    if (index < 0 || index >= m_count || !m_selection) {
        return;
    }
    // After the count has shrunk, the old index may have no dot, so the lookup can come back null.
    if (Node* previous = m_selectedIndex >= 0 ? getChildByTag(m_selectedIndex) : nullptr) {
        previous->setVisible(true);
    }
    m_selectedIndex = index;
    Node* item = getChildByTag(index);
    item->setVisible(false);
    m_selection->setPosition(item->getPosition());
    m_selection->setVisible(true);
}

KZBase* KZTrackBar::clone(bool /*copyAll*/, bool /*cloneOthers*/) {
    KZTrackBar* copy = create();
    copyProperties(this, copy, true);
    // Set directly, so that the row is built once, by setSpriteFile().
    copy->m_count = m_count;
    copy->setSpriteFile(m_itemFile, m_selectionFile, m_imageScale, m_spacing);
    copy->setSelectIndex(m_selectedIndex);
    return copy;
}

} // namespace ravok
