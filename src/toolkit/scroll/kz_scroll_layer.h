#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/layers/kz_layer.h"
#include "toolkit/scroll/kz_scroll_item.h"

namespace ravok {

class KZTrackBar;

/// How `KZScrollLayer::initWithItems` lays its items out.
struct KZScrollOptions {
    Rect scrollRect;               ///< The window, in the parent's space.
    std::optional<Rect> touchRect; ///< Where touches count; the window when there is none.
    bool lazyLoad = false;         ///< Only the pages around the current one are loaded and shown.
    /// The items' pressed look; opaque and white is none.
    std::uint8_t effectOpacity = 255;
    Color3 effectColor = kWhite;
    bool clickable = false;
    bool itemHitRects = false; ///< A sprite takes touches in its whole slot, right across the bar.
    bool clip = true;
    float spacing = 0.f;
    float firstOffset = 0.f;
};

/// A row or a column of items that the player drags. The layer itself is the moving content: its window and its touch
/// area stay where they are in the parent's space. It scrolls freely, with flicks and elastic ends, or page by page.
///
/// Horizontal content starts at the left and scrolls towards smaller x; vertical content starts at the top and scrolls
/// towards larger y. Each item's content has its index for a tag.
class KZScrollLayer : public KZLayer {
public:
    using Items = std::vector<RefPtr<KZScrollItem>>;
    using LayerCallback = std::function<void(KZScrollLayer*)>;
    using PageCallback = std::function<void(KZScrollLayer*, int newPage, int oldPage)>;

    /// The items that a page shows, -1 where there is none, and the layer's coordinate that shows it.
    struct Page {
        int first = -1;
        int last = -1;
        float coordinate = 0.f;
    };

    virtual bool isHScrollbox() const = 0;

    // Building.

    /// Makes the toolkit children the items, and the layer's current box the window.
    void initWithSubNodes(bool clip);
    /// Replaces all children with the items' contents.
    void initWithItems(const Items& items, const KZScrollOptions& options);
    bool isPageMode() const { return m_pageMode; }
    void setPageMode(bool on) { m_pageMode = on; }
    /// A clicked item keeps its pressed look. Like the suffix, it must be set before `initWithItems`.
    void setSelectionEnabled(bool on) { m_selectionEnabled = on; }
    void setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& extra);
    bool getIsPageScrollAni() const { return m_scrollEnabled; }
    /// Off, the layer cannot be dragged, and pages change at once and wrap around.
    void setIsPageScrollAni(bool on);

    const Rect& getScrollRect() const { return m_scrollRect; }
    const Rect& getTouchRect() const { return m_touchRect; }
    void setScrollRect(const Rect& rect);
    void resetScrollRectWithBoundingBox();
    /// Extra room before the first item and after the last.
    void setScrollFirstLastSpace(float first, float last);
    void setScrollContentLength(float length) { m_contentLength = length; }
    /// Measures the content anew from its items. The number of pages stays.
    void refreshScrollContent();
    /// On, a drag stops dead `before` and `after` beyond the ends, and nothing bounces.
    void setLimitScroll(bool on, float before, float after);
    void setBackground(KZBase* background, float x, float y);
    /// Keeps the layout's background in the window while the content scrolls.
    void lockLayerJsonBackground();
    void setPageChangedTrackbar(KZTrackBar* trackBar);

    void setOnItemClick(TouchCallback callback) { m_onItemClick = std::move(callback); }
    void setOnPageChange(PageCallback callback) { m_onPageChange = std::move(callback); }
    void setOnScrollStoped(LayerCallback callback) { m_onScrollStopped = std::move(callback); }

    // Items. What is not there gives null or -1.

    const Items& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    KZScrollItem* getItem(int index) const;
    KZScrollItem* getItem(const Node* content) const { return getItem(getItemIndex(content)); }
    int getItemIndex(const Node* content) const;
    int getSelectedItem() const { return m_selectedItem; }
    int getPreSelectedItem() const { return m_previousSelectedItem; }
    void setSelectedItem(int index);

    /// After `delaySeconds` the following items make room; then the content joins the layer at the returned point.
    Vec2 insertItem(int index, KZScrollItem* item, float seconds, LayerCallback callback = {},
                    float delaySeconds = 0.f);
    Vec2 addItem(KZScrollItem* item, float seconds, LayerCallback callback = {}, float delaySeconds = 0.f);
    void removeItem(int index, float seconds, bool removeContent, LayerCallback callback = {});
    void removeItem(const KZScrollItem* item, float seconds, bool removeContent, LayerCallback callback = {});
    void removeItem(const Node* content, float seconds, bool removeContent, LayerCallback callback = {});

    // Positions and pages. Pages count from 0.

    /// The range in which the layer's x or y comes to rest.
    float getMinPosition() const;
    float getMaxPosition() const;
    Vec2 getFirstPagePosition() const { return m_firstPagePosition; }
    Vec2 getLastPagePosition() const;
    float getItemScrollPosition(int index) const;
    float getPageFromPosition(float coordinate) const;
    float getCurrentPage() const;
    int getPageCount() const { return m_pageCount; }
    Page getPageItems(int page) const;
    KZScrollItem* getCurrentPageFirstItem() const;

    /// With `async`, lazy items load in the background.
    void showPage(int page, bool async, bool animate);
    void showCurrPage(bool animate) { showPage(m_currentPage, true, animate); }
    void showNextPage() { showPage(m_currentPage + 1, true, true); }
    void showPrevPage() { showPage(m_currentPage - 1, true, true); }
    void showLast(bool async, bool animate);
    void showPageAndHideOther(int page);
    void loadFirstPageOnce(bool async, bool animate);
    /// True keeps the layer where it is when it enters the scene.
    void setFirstPageLoaded(bool loaded) { m_firstPageLoaded = loaded; }
    /// Loads and shows the items of the page and its two neighbours, and hides all others.
    void lazyLoadPage(int page, bool async);
    /// Decides where a drag of that distance and duration ends. (0, 0) just lets the content settle.
    void updateScrollPosition(float distance, std::int64_t milliseconds);

    /// Holds the bar still, for as long as an item is dragged out of it.
    void pauseScroll();
    /// Takes effect a moment later, so that the end of the item's touch is no flick.
    void resumeScroll();
    bool isScrollPaused() const { return m_paused; }

    Rect getTouchRectInWorld() const override;
    bool containsTouchLocation(const Touch& touch) const override;
    bool doEventTouchAble(Node* node, KZTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, KZTouchEvent* event) override;
    void doEventMoveEnded(Node* node, KZTouchEvent* event) override;
    virtual void doEventScrollStoped(Node* node);
    void onEnter() override;
    void update(float dt) override;

protected:
    explicit KZScrollLayer(bool horizontal);

private:
    // The scroll axis.
    float along(Vec2 vector) const { return isHScrollbox() ? vector.x : vector.y; }
    float along(const Size& size) const { return along(size.toVec2()); }
    Vec2 withAlong(Vec2 point, float coordinate) const;
    float scaleAlong() const { return along(Vec2{getScaleX(), getScaleY()}); }
    /// The sign of the layer's movement from its first page towards its last. The items run the other way.
    float forward() const { return isHScrollbox() ? -1.f : 1.f; }
    float windowLength() const { return along(m_scrollRect.size); }
    float overflowLength() const;
    /// The unscaled length of the first `count` items.
    float itemsLength(int count, float spacing) const;

    void beginList(const Rect& scrollRect, const Rect& touchRect, bool clip);
    void finishList(float contentLength);
    void setTouchRect(const Rect& rect);
    void letTouchesThrough(KZBase& content) const;
    void placeItem(const KZScrollItem& item, float start) const;
    void prepareItem(const KZScrollItem& item, const KZScrollOptions& options);
    void onItemClick(Node* node, KZTouchEvent* event);
    Vec2 slotCentre(int index) const;
    void shiftItems(int firstIndex, float distance, float seconds, float delaySeconds);
    void finishEditLater(const std::string& keyPrefix, float seconds, std::function<void()> edit,
                         LayerCallback callback);

    void turnPage(float distance);
    Action* glideTo(float seconds, float coordinate) const;
    Action* flickTo(float coordinate, float restingCoordinate) const;
    void runScroll(Action* motion);
    void reportPage(int page);

    static inline int s_scheduleNo = 0;

    Items m_items;
    Rect m_scrollRect;
    Rect m_touchRect;
    Vec2 m_firstPagePosition;
    Vec2 m_lastTouchPoint;
    float m_spacing = 0.f;
    float m_firstSpace = 0.f;
    float m_lastSpace = 0.f;
    float m_contentLength = 0.f; ///< Scaled.
    int m_pageCount = 1;
    int m_currentPage = 0;
    int m_reportedPage = 0;
    int m_selectedItem = -1;
    int m_previousSelectedItem = -2;
    bool m_pageMode = false;
    bool m_scrollEnabled = true;
    bool m_lazyLoad = false;
    bool m_selectionEnabled = false;
    bool m_subNodeMode = false;
    bool m_limited = false;
    bool m_paused = false;
    bool m_firstPageLoaded = false;
    ImageSuffix m_itemSuffix;
    WeakPtr<Node> m_background;
    WeakPtr<KZTrackBar> m_trackBar;
    TouchCallback m_onItemClick;
    PageCallback m_onPageChange;
    LayerCallback m_onScrollStopped;
};

class KZHScrollLayer : public KZScrollLayer {
public:
    static KZHScrollLayer* create() { return createWithInit<KZHScrollLayer>(); }

    KZHScrollLayer() : KZScrollLayer(true) {}

    bool isHScrollbox() const override { return true; }
};

class KZVScrollLayer : public KZScrollLayer {
public:
    static KZVScrollLayer* create() { return createWithInit<KZVScrollLayer>(); }

    KZVScrollLayer() : KZScrollLayer(false) {}

    bool isHScrollbox() const override { return false; }
};

} // namespace ravok
