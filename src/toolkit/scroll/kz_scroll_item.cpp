/*
 * Wraps toolkit nodes as entries for a scroll list, either one node with a given room or a batch
 * of sprites made from image files.
 */
#include "toolkit/scroll/kz_scroll_item.h"

#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

KZScrollItem* KZScrollItem::create(KZBase* content, float width, float height) {
    return content ? autoreleased<KZScrollItem>(*content, Size{width, height}) : nullptr;
}

std::vector<RefPtr<KZScrollItem>> KZScrollItem::create(const std::vector<std::string>& files, float x, float y,
                                                       float scale) {
    std::vector<RefPtr<KZScrollItem>> items;
    for (const std::string& file : files) {
        if (KZSprite* sprite = KZSprite::create(file)) {
            // A file that gives no sprite leaves no gap: if the second of three fails, the third
            // gets tag 1.
            sprite->setTag(static_cast<int>(items.size()));
            sprite->setPosition(x, y);
            sprite->setScale(scale);
            items.push_back(makeRef<KZScrollItem>(*sprite, sprite->getContentScaleSize()));
        }
    }
    return items;
}

} // namespace ravok
