// A scroll layer's list of items: building it, selecting in it, and animated insertion and removal.

#include <algorithm>
#include <cmath>

#include "platform/action/actions.h"
#include "toolkit/scroll/kz_scroll_layer.h"

namespace ravok {
namespace {

constexpr int kBackgroundZOrder = -1000;
// Content that overhangs the last full page by no more than this share of a page gets no page of its own.
constexpr float kOverhangPages = 0.05f;

/// Where a node begins and ends in scroll order: rightwards in a row, downwards (so negated) in a column.
struct Extent {
    float start;
    float end;
};

Extent extentOf(const KZBase* content, bool horizontal) {
    const Rect box = content->nodeInstance()->getBoundingBox();
    // A column node between y = 100 and y = 150 gives start -150 and end -100, so start is below
    // end in both directions and the same arithmetic serves both.
    return horizontal ? Extent{box.minX(), box.maxX()} : Extent{-box.maxY(), -box.minY()};
}

} // namespace

// Sets the fields directly, because `setScrollRect` would also settle the layer while the new list
// is not yet measured. The two selection values differ, so that "nothing selected yet" does not
// look like the same item chosen twice.
void KZScrollLayer::beginList(const Rect& scrollRect, const Rect& touchRect, bool clip) {
    m_scrollRect = scrollRect;
    if (clip) {
        setClipArea(scrollRect, true);
    }
    setTouchRect(touchRect);
    m_selectedItem = -1;
    m_previousSelectedItem = -2;
}

void KZScrollLayer::finishList(float contentLength) {
    m_contentLength = m_items.empty() ? 0.f : contentLength;
    m_firstPagePosition = getPosition();
    const float pages = windowLength() > 0.f ? m_contentLength / windowLength() : 0.f;
    const float fullPages = std::floor(pages);
    m_pageCount = std::max(1, static_cast<int>(fullPages) + (pages - fullPages > kOverhangPages ? 1 : 0));
    m_currentPage = 0;
    m_reportedPage = 0;
    m_firstPageLoaded = false;
}

void KZScrollLayer::letTouchesThrough(KZBase& content) const {
    // A drag that starts on an item has to reach the layer as well, or the list could not be
    // pulled by its items.
    content.setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0) {
        content.setTouchPriority(getTouchPriority() - 1);
    }
}

// The children stay where they are; only slots are computed around them. They are sorted by
// position along the axis, and a column is then reversed, because its first item is the one with
// the largest y.
void KZScrollLayer::initWithSubNodes(bool clip) {
    m_subNodeMode = true;
    m_items.clear();
    beginList(getBoundingBox(), getBoundingBox(), clip);

    const bool horizontal = isHScrollbox();
    std::vector<KZBase*> contents = toolkitChildren(this);
    std::ranges::stable_sort(contents, {}, [this](KZBase* base) { return along(base->nodeInstance()->getPosition()); });
    if (!horizontal) {
        std::ranges::reverse(contents);
    }

    // Neighbours share the gap between them, so the items cover the list without holes.
    const Size size = getContentSize();
    // In negated coordinates the top edge of a column 400 high is -400 and its bottom edge is 0.
    float start = horizontal ? 0.f : -size.height;
    float farthest = start;
    for (std::size_t index = 0; index < contents.size(); ++index) {
        KZBase& content = *contents[index];
        float end = extentOf(&content, horizontal).end;
        farthest = std::max(farthest, end);
        if (index + 1 < contents.size()) {
            // If one item ends at 100 and the next begins at 120, the border lies at 110, and each
            // slot takes 10 points of the gap.
            end = (end + extentOf(contents[index + 1], horizontal).start) / 2.f;
        }
        const Vec2 slot = withAlong(size.toVec2(), end - start);
        m_items.push_back(makeRef<KZScrollItem>(content, Size{slot.x, slot.y}));
        content.nodeInstance()->setTag(static_cast<int>(index));
        letTouchesThrough(content);
        start = end;
    }
    // The farthest end counts, not that of the last item, as an earlier and longer child may reach
    // beyond it. In a column it is measured from the bottom edge, so the window is added to count
    // from the top: a child reaching 250 below a 400 high layer makes 650. The window is the
    // layer's bounding box and so already scaled.
    finishList(farthest * scaleAlong() + (horizontal ? 0.f : windowLength()));
}

void KZScrollLayer::initWithItems(const Items& items, const KZScrollOptions& options) {
    m_subNodeMode = false;
    m_lazyLoad = options.lazyLoad;
    m_spacing = std::max(0.f, options.spacing);
    // The new list must hold its contents before the children are removed: a content that is
    // already a child here might otherwise lose its last reference.
    m_items = items;
    removeAllChildren();
    beginList(options.scrollRect, options.touchRect.value_or(options.scrollRect), options.clip);

    float start =
        isHScrollbox() ? m_scrollRect.minX() + options.firstOffset : m_scrollRect.maxY() - options.firstOffset;
    for (int index = 0; index < getItemCount(); ++index) {
        const KZScrollItem& item = *m_items[index];
        item.getContentNode()->setTag(index);
        // Placing comes before preparing, which saves the item's properties and reads its box for
        // the touch slot.
        placeItem(item, start);
        prepareItem(item, options);
        addChild(item.getContentNode());
        // In a row that starts at 10, items of 100 with a spacing of 20 begin at 10, 130 and 250.
        // In a column the start goes down by the same steps.
        start -= forward() * (along(item.getSize()) + m_spacing);
    }
    // The spacing after the last item is part of the length, the first offset is not: three items
    // of 100 with a spacing of 20 make 360.
    finishList(itemsLength(getItemCount(), m_spacing) * scaleAlong());
}

// Converts the slot's starting edge into a position for the content's anchor; the coordinate
// across the bar stays. In a column, an item 80 high with anchor 0.5 and start 300 gets y = 300 +
// 80 * (0.5 - 1) = 260. With spacing, the anchor itself is first moved to the starting edge.
void KZScrollLayer::placeItem(const KZScrollItem& item, float start) const {
    Node* content = item.getContentNode();
    const float startAnchor = isHScrollbox() ? 0.f : 1.f;
    if (m_spacing > 0.f) {
        content->setAnchorPoint(withAlong(content->getAnchorPoint(), startAnchor));
    }
    const float toAnchor = along(item.getSize()) * (along(content->getAnchorPoint()) - startAnchor);
    content->setPosition(withAlong(content->getPosition(), start + toAnchor));
}

void KZScrollLayer::prepareItem(const KZScrollItem& item, const KZScrollOptions& options) {
    KZBase& content = *item.getContentBase();
    content.saveCurrentProperties();
    letTouchesThrough(content);

    if (options.effectOpacity == KZScrollOptions{}.effectOpacity && options.effectColor == kWhite) {
        content.noClickMoveEffect();
    } else {
        content.setEffectOpacity(options.effectOpacity);
        content.setEffectColor(options.effectColor);
    }
    if (!m_itemSuffix.suffix.empty()) {
        content.setSelectedSpriteSuffix(m_itemSuffix.suffix, m_itemSuffix.extra);
    }
    // The slot takes its length from the item's box and its breadth from the touch area, and is
    // then converted into the item's own space.
    if (options.itemHitRects && content.getKZInstanceType() == KZInstanceType::Sprite) {
        const Node* node = item.getContentNode();
        const Rect box = node->getBoundingBox();
        const Vec2 size = withAlong(m_touchRect.size.toVec2(), along(box.size));
        const Rect slot{withAlong(m_touchRect.origin, along(box.origin)), {size.x, size.y}};
        content.setCustomizeTouchRect(node->getNodeToParentTransform().inverse().apply(slot), true);
    }

    content.setClickAble(false);
    // Selection depends on the click handler too, so with it on, the item click callback is called
    // even if `clickable` is off.
    if (options.clickable || m_selectionEnabled) {
        // An item can be taken out of the list and outlive it.
        content.setOnClick([layer = WeakPtr(this)](Node* node, KZTouchEvent* event) {
            // The locked reference keeps the layer alive until the handler returns, even if the
            // callback lets go of it.
            if (const RefPtr<KZScrollLayer> alive = layer.lock()) {
                alive->onItemClick(node, event);
            }
        });
    }
}

void KZScrollLayer::setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& extra) {
    m_itemSuffix = {suffix, extra};
}

void KZScrollLayer::setBackground(KZBase* background, float x, float y) {
    // The new node is held before the old one is removed, since both may be the same. As a child
    // of the layer, a background is also removed by `initWithItems`, so it has to be set after
    // that.
    const RefPtr<Node> next = background ? background->nodeInstance() : nullptr;
    if (m_background) {
        m_background->removeFromParent();
    }
    m_background = next;
    if (next) {
        next->setPosition(x, y);
        addChild(next, kBackgroundZOrder);
    }
}

// Each item brings its own spacing, the last one included. A count beyond the list takes all
// items; zero or less gives 0.
float KZScrollLayer::itemsLength(int count, float spacing) const {
    float length = 0.f;
    for (int index = 0; index < std::min(count, getItemCount()); ++index) {
        length += along(m_items[index]->getSize()) + spacing;
    }
    return length;
}

void KZScrollLayer::refreshScrollContent() {
    m_contentLength = itemsLength(getItemCount(), m_spacing) * scaleAlong();
    // While the bar is paused only the length is renewed, because settling would move the list
    // during an item's drag.
    if (!m_paused) {
        updateScrollPosition(0.f, 0);
    }
}

KZScrollItem* KZScrollLayer::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? m_items[index].get() : nullptr;
}

int KZScrollLayer::getItemIndex(const Node* content) const {
    const auto found = std::ranges::find(m_items, content, &KZScrollItem::getContentNode);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void KZScrollLayer::onItemClick(Node* node, KZTouchEvent* event) {
    // An item that has scrolled out of the window still hears touches there.
    if (event && !m_touchRect.contains(worldToParent(event->touch.location))) {
        return;
    }
    // A click without an event skips the window test. The selection changes before the callback
    // runs, so the callback can already read the new and the previous index.
    if (m_selectionEnabled) {
        setSelectedItem(getItemIndex(node));
    }
    if (const TouchCallback callback = m_onItemClick) {
        callback(node, event);
    }
}

// The old item is released before the new one is marked, so choosing the same item again leaves it
// selected, with both indices equal. An index outside the list, such as -1, just clears the
// selection.
void KZScrollLayer::setSelectedItem(int index) {
    if (const KZScrollItem* previous = getItem(m_selectedItem)) {
        previous->getContentBase()->setIsSelected(false);
    }
    m_previousSelectedItem = m_selectedItem;
    m_selectedItem = index;
    if (const KZScrollItem* item = getItem(index)) {
        item->getContentBase()->setIsSelected(true);
    }
}

// Reads the item from the list, so it has to be inserted already. In a row from x = 0, an item of
// 60 after one of 100 gets 100 + 30 = 130; a column counts the same distance down from its top.
// Lists made from children are measured from the layer's own box, others from the window.
Vec2 KZScrollLayer::slotCentre(int index) const {
    const KZScrollItem& item = *m_items[index];
    const Rect list = m_subNodeMode ? getSelfRectInNode() : m_scrollRect;
    const bool isLast = index == getItemCount() - 1;
    const float length = along(isLast ? item.getContentBase()->getContentScaleSize() : item.getSize());
    const float distance = itemsLength(index, 0.f) + length / 2.f;
    return withAlong(item.getContentNode()->getPosition(),
                     isHScrollbox() ? list.minX() + distance : list.maxY() - distance);
}

// Has to run after the list has changed, as the tags are renewed at once from the new indices. A
// positive distance moves the items away from the start, right in a row and down in a column; a
// negative one closes a gap. The resting position is saved only when the move is over.
void KZScrollLayer::shiftItems(int firstIndex, float distance, float seconds, float delaySeconds) {
    const Vec2 offset = withAlong({}, -forward() * distance);
    for (int index = firstIndex; index < getItemCount(); ++index) {
        KZBase* content = m_items[index]->getContentBase();
        content->nodeInstance()->setTag(index);
        content->nodeInstance()->runAction(sequence(delay(delaySeconds), moveBy(seconds, offset),
                                                    call([content] { content->saveCurrentPosition(); })));
    }
}

void KZScrollLayer::finishEditLater(const std::string& keyPrefix, float seconds, std::function<void()> edit,
                                    LayerCallback callback) {
    // The running number gives each edit a key of its own, so overlapping edits do not share a
    // timer. The content is measured after the edit and before the callback, which therefore sees
    // the final range.
    scheduleOnce(keyPrefix + std::to_string(++s_scheduleNo), seconds, [=, this] {
        if (edit) {
            edit();
        }
        refreshScrollContent();
        if (callback) {
            callback(this);
        }
    });
}

// The list, its indices and the tags change at once; only the nodes follow later. An index outside
// the list is clamped: with 4 items, 99 becomes 4 and -5 becomes 0. A null item changes nothing,
// and its callback is not called.
Vec2 KZScrollLayer::insertItem(int index, KZScrollItem* item, float seconds, LayerCallback callback,
                               float delaySeconds) {
    if (!item) {
        return {};
    }
    index = std::clamp(index, 0, getItemCount());
    m_items.insert(m_items.begin() + index, item);
    item->getContentNode()->setTag(index);
    shiftItems(index + 1, along(item->getSize()), seconds, delaySeconds);

    const Vec2 target = slotCentre(index);
    // The captured reference keeps the item and its content alive until the timer fires, also
    // while the content is moved from one parent to another.
    const auto adopt = [this, item = RefPtr(item), target] {
        Node* content = item->getContentNode();
        if (getItemIndex(content) < 0) {
            return; // It was removed again on its way in.
        }
        if (content->getParent() != this) {
            content->removeFromParent();
            addChild(content);
        }
        content->setPosition(target);
        item->getContentBase()->saveCurrentPosition();
    };
    finishEditLater("scrollInsertItemKey", delaySeconds + seconds, adopt, std::move(callback));
    return target;
}

Vec2 KZScrollLayer::addItem(KZScrollItem* item, float seconds, LayerCallback callback, float delaySeconds) {
    return insertItem(getItemCount(), item, seconds, std::move(callback), delaySeconds);
}

void KZScrollLayer::removeItem(int index, float seconds, bool removeContent, LayerCallback callback) {
    // This reference is needed because erasing drops the list's own, and the item's size and node
    // are still used below. For an index outside the list nothing happens, and the callback is not
    // called.
    const RefPtr<KZScrollItem> item = getItem(index);
    if (!item) {
        return;
    }
    m_items.erase(m_items.begin() + index);
    // After the erasure, `index` is already that of the first item behind the gap.
    shiftItems(index, -along(item->getSize()), seconds, 0.f);
    if (removeContent) {
        item->getContentNode()->removeFromParent();
    }
    finishEditLater("scrollRemoveItemKey", seconds, {}, std::move(callback));
}

void KZScrollLayer::removeItem(const KZScrollItem* item, float seconds, bool removeContent, LayerCallback callback) {
    // A null item is passed on as null content, which has no index, so the call ends without
    // effect.
    removeItem(item ? item->getContentNode() : nullptr, seconds, removeContent, std::move(callback));
}

void KZScrollLayer::removeItem(const Node* content, float seconds, bool removeContent, LayerCallback callback) {
    removeItem(getItemIndex(content), seconds, removeContent, std::move(callback));
}

} // namespace ravok
