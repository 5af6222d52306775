// How a scroll layer moves: drags, flicks, elastic ends and pages. Its item list is in kz_scroll_layer_items.cpp.

#include "toolkit/scroll/kz_scroll_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/action/actions.h"
#include "toolkit/scroll/kz_track_bar.h"

namespace ravok {
namespace {

// All scroll motions share this tag, so a touch or a new motion can stop the one under way and
// leave the layer's other actions running.
constexpr int kScrollActionTag = 3101;

constexpr float kGlideSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kOvershootSeconds = 0.1f;
constexpr float kOvershootPoints = 50.f;
// This far beyond an end, the content follows the finger at half its speed.
constexpr float kRubberBandPoints = 50.f;
constexpr float kPageTurnPoints = 100.f;
constexpr float kResumeSeconds = 0.1f;
constexpr float kUnlimitedPoints = 10000.f;

// A flick is a drag that is longer and quicker than this. It carries on by its own length once for every time that
// its duration fits wholly into the carry time.
constexpr float kFlickPoints = 30.f;
constexpr std::int64_t kFlickMs = 300;
constexpr std::int64_t kFlickCarryMs = 200;

} // namespace

KZScrollLayer::KZScrollLayer(bool horizontal) {
    setMoveAble(true);
    setRelativeMove(false);
    setHorizontalMove(horizontal);
    setVerticalMove(!horizontal);
    // The pressed look would grey out every item for as long as the bar is touched.
    noClickMoveEffect();
}

Vec2 KZScrollLayer::withAlong(Vec2 point, float coordinate) const {
    return isHScrollbox() ? Vec2{coordinate, point.y} : Vec2{point.x, coordinate};
}

// Does nothing once a page has been shown or `setFirstPageLoaded(true)` was called, so a layer
// that enters again stays where it was left.
void KZScrollLayer::onEnter() {
    KZLayer::onEnter();
    loadFirstPageOnce(true, false);
}

void KZScrollLayer::lockLayerJsonBackground() {
    if (hasProtectedNode()) {
        scheduleUpdate();
    }
}

void KZScrollLayer::update(float /*dt*/) {
    if (!hasProtectedNode()) {
        return;
    }
    // The window is fixed in the parent's space while the layer moves under it, so its centre has
    // to be taken back into the layer's own space on each update.
    const Vec2 windowCentre = getNodeToParentTransform().inverse().apply(m_scrollRect.centre());
    for (Node* part : getProtectedNode()->getChildren()) {
        if (part->getTag() == kBackgroundTag) {
            part->setPosition(windowCentre);
        }
    }
}

// The window and the scroll range

void KZScrollLayer::setTouchRect(const Rect& rect) {
    m_touchRect = rect;
    setCustomizeTouchRect(rect, true);
}

void KZScrollLayer::setScrollRect(const Rect& rect) {
    m_scrollRect = rect;
    // The clip flag is read first and written back, so that a new window does not change whether
    // the layer clips. The touch area, however, is replaced by the window.
    const bool clips = isClipAreaEnabled();
    setClipArea(rect, true);
    setClipEnabled(clips);
    setTouchRect(rect);
    updateScrollPosition(0.f, 0);
}

void KZScrollLayer::resetScrollRectWithBoundingBox() {
    // The layer's present position becomes the first page. This has to come first, because
    // `setScrollRect` settles the content within a range that is counted from it.
    m_firstPagePosition = getPosition();
    setScrollRect(getBoundingBox());
}

void KZScrollLayer::setScrollFirstLastSpace(float first, float last) {
    m_firstSpace = first;
    m_lastSpace = last;
    updateScrollPosition(0.f, 0);
}

void KZScrollLayer::setIsPageScrollAni(bool on) {
    m_scrollEnabled = on;
    setMoveAble(on);
}

// The bounds are worked out once, from the range at the time of the call; a later change of the
// content length or the end spaces does not reach them. Across the scroll axis the range is left
// wide open.
void KZScrollLayer::setLimitScroll(bool on, float before, float after) {
    m_limited = on;
    const Vec2 low = withAlong({-kUnlimitedPoints, -kUnlimitedPoints}, getMinPosition() - before);
    const Vec2 high = withAlong({kUnlimitedPoints, kUnlimitedPoints}, getMaxPosition() + after);
    setMoveAbleRect(on ? Rect{low, {high.x - low.x, high.y - low.y}} : Rect{});
}

float KZScrollLayer::overflowLength() const {
    return std::max(0.f, m_contentLength - windowLength());
}

// With a window of 300, content of 1000, a first page at 20 and no end spaces, the overflow is
// 700: a row rests between x = -680 and 20, a column between y = 20 and 720. That is why the two
// directions swap the roles of the first and last space.
float KZScrollLayer::getMinPosition() const {
    return isHScrollbox() ? m_firstPagePosition.x - overflowLength() - m_lastSpace
                          : m_firstPagePosition.y - m_firstSpace;
}

float KZScrollLayer::getMaxPosition() const {
    return isHScrollbox() ? m_firstPagePosition.x + m_firstSpace
                          : m_firstPagePosition.y + overflowLength() + m_lastSpace;
}

Vec2 KZScrollLayer::getLastPagePosition() const {
    return withAlong(getPosition(), isHScrollbox() ? getMinPosition() : getMaxPosition());
}

float KZScrollLayer::getItemScrollPosition(int index) const {
    const float itemEnd = itemsLength(index + 1, m_spacing) * scaleAlong();
    return isHScrollbox() ? -std::max(getMinPosition(), itemEnd) : std::min(getMaxPosition(), itemEnd);
}

// Pages

float KZScrollLayer::getPageFromPosition(float coordinate) const {
    if (windowLength() <= 0.f) {
        return 0.f;
    }
    const float page = forward() * (coordinate - along(m_firstPagePosition)) / windowLength();
    const auto count = static_cast<float>(m_pageCount);
    return page >= count ? count - 1.f : page;
}

float KZScrollLayer::getCurrentPage() const {
    return m_pageMode ? static_cast<float>(m_currentPage) : getPageFromPosition(along(getPosition()));
}

// Walks the items from the start, adding up their scaled lengths. With a window of 300 and items
// of 120 without spacing, page 1 starts at 300: item 2 ends at 360, which is not more than half of
// it, so item 3 is the first, at offset 360. Item 4 brings the sum to 600, so it is the last.
KZScrollLayer::Page KZScrollLayer::getPageItems(int page) const {
    const float pageStart = windowLength() * static_cast<float>(page);
    // One point less than the window, so that items which fill it exactly, or fall short by a
    // rounding error, still end the page.
    const float pageEnd = pageStart + windowLength() - 1.f;

    Page result;
    float offset = std::min(pageStart, overflowLength()); // For a page on which no item begins.
    float withSpacing = 0.f;
    float withoutSpacing = 0.f;
    for (int index = 0; index < getItemCount(); ++index) {
        const float length = along(m_items[index]->getSize()) * scaleAlong();
        withoutSpacing += length;
        if (result.first < 0 && withoutSpacing - pageStart > length / 2.f) {
            result.first = index;
            offset = withSpacing;
        }
        withSpacing += length + m_spacing * scaleAlong();
        result.last = index;
        if (withSpacing >= pageEnd) {
            break;
        }
    }
    result.coordinate = along(m_firstPagePosition) + forward() * offset;
    return result;
}

KZScrollItem* KZScrollLayer::getCurrentPageFirstItem() const {
    return getItem(getPageItems(static_cast<int>(getCurrentPage())).first);
}

// With scrolling on, a page outside the range is clamped to the nearest end; with it off, -1 leads
// to the last page and the page count leads to 0. The page change is reported at once, even when
// the glide towards it has only begun.
void KZScrollLayer::showPage(int page, bool async, bool animate) {
    const int lastPage = m_pageCount - 1;
    if (page < 0) {
        page = m_scrollEnabled ? 0 : lastPage;
    } else if (page > lastPage) {
        page = m_scrollEnabled ? lastPage : 0;
    }
    m_currentPage = page;
    if (m_lazyLoad) {
        lazyLoadPage(page, async);
    }

    const float coordinate = getPageItems(page).coordinate;
    if (m_scrollEnabled && animate) {
        runScroll(glideTo(kGlideSeconds, coordinate));
    } else {
        // A motion still under way would carry the layer off again after the jump.
        stopActionByTag(kScrollActionTag);
        setPosition(withAlong(getPosition(), coordinate));
        doEventScrollStoped(this);
    }
    m_firstPageLoaded = true;
    reportPage(page);
}

void KZScrollLayer::reportPage(int page) {
    // The new page is stored before anyone is told, so a callback that shows another page compares
    // against the right one. A fresh list counts page 0 as reported, so opening it there calls
    // nobody.
    const int oldPage = std::exchange(m_reportedPage, page);
    if (page == oldPage) {
        return;
    }
    if (m_trackBar) {
        m_trackBar->setSelectIndex(page);
    }
    // The copy keeps the function alive if the callback replaces itself through `setOnPageChange`.
    if (const PageCallback callback = m_onPageChange) {
        callback(this, page, oldPage);
    }
}

void KZScrollLayer::setPageChangedTrackbar(KZTrackBar* trackBar) {
    m_trackBar = trackBar;
    if (trackBar) {
        // The page count is handed over only here, so this call has to follow the building of the
        // list.
        trackBar->setCount(m_pageCount);
        trackBar->setSelectIndex(m_currentPage);
        trackBar->setVisible(m_pageCount > 1);
    }
}

void KZScrollLayer::showLast(bool async, bool animate) {
    if (m_pageMode) {
        showPage(m_pageCount - 1, async, animate);
    } else {
        setPosition(getLastPagePosition());
        updateScrollPosition(0.f, 0);
    }
}

void KZScrollLayer::showPageAndHideOther(int page) {
    // Lazy loading makes the items of the neighbouring pages visible, so hiding has to come after
    // it.
    showPage(page, m_lazyLoad, false);
    const Page shown = getPageItems(m_currentPage);
    for (int index = 0; index < getItemCount(); ++index) {
        if (index < shown.first || index > shown.last) {
            m_items[index]->getContentNode()->setVisible(false);
        }
    }
}

void KZScrollLayer::loadFirstPageOnce(bool async, bool animate) {
    if (!m_firstPageLoaded) {
        showPage(m_currentPage, async, animate);
    }
}

void KZScrollLayer::lazyLoadPage(int page, bool async) {
    // With ten items of 120 and a window of 300, page 1 takes its start from page 0 and its end
    // from page 2, so items 0 to 7 are loaded and shown. Items further away are only hidden here;
    // their textures are not released.
    const int first = getPageItems(std::max(page - 1, 0)).first;
    const int last = getPageItems(std::min(page + 1, m_pageCount - 1)).last;
    for (int index = 0; index < getItemCount(); ++index) {
        const bool nearby = index >= first && index <= last;
        if (nearby) {
            m_items[index]->getContentBase()->loadSpriteTexture(async);
        }
        m_items[index]->getContentNode()->setVisible(nearby);
    }
}

// Dragging

Rect KZScrollLayer::getTouchRectInWorld() const {
    if (touchArea() == TouchArea::Content) {
        return KZLayer::getTouchRectInWorld();
    }
    const bool inParent = touchArea() == TouchArea::CustomInNode && getParent();
    return inParent ? getParent()->getNodeToWorldTransform().apply(m_touchRect) : m_touchRect;
}

bool KZScrollLayer::containsTouchLocation(const Touch& touch) const {
    if (touchArea() == TouchArea::Content) {
        return KZLayer::containsTouchLocation(touch);
    }
    // "Node space" is the parent's here, or the touch area would scroll away with the content.
    return m_touchRect.contains(touchArea() == TouchArea::CustomInNode ? worldToParent(touch.location)
                                                                       : touch.location);
}

bool KZScrollLayer::doEventTouchAble(Node* node, KZTouchEvent* event) {
    // A touch catches the content in mid-scroll. This happens before the base class answers, so it
    // holds even for a touch that is then turned down.
    stopActionByTag(kScrollActionTag);
    m_lastTouchPoint = worldToParent(event->touch.location);
    return KZLayer::doEventTouchAble(node, event);
}

bool KZScrollLayer::doEventWillMoveTo(Node* node, KZTouchEvent* event) {
    if (!m_limited) {
        const Vec2 point = worldToParent(event->touch.location);
        // The last point is renewed on each move, inside the range too, so that the first step
        // past an end counts only the finger's latest movement.
        const float step = along(point - std::exchange(m_lastTouchPoint, point));
        const float coordinate = along(getPosition());
        const float stretch = std::abs(coordinate - clampBetween(coordinate, getMinPosition(), getMaxPosition()));
        if (stretch > 0.f) {
            // The pull grows stiffer with distance: 150 points past the end, a finger step of 10
            // moves the content by 10 * 50 / 200 = 2.5 points.
            event->point =
                withAlong(event->point, coordinate + step * kRubberBandPoints / (stretch + kRubberBandPoints));
        }
    }
    return KZLayer::doEventWillMoveTo(node, event);
}

void KZScrollLayer::doEventMoveEnded(Node* node, KZTouchEvent* event) {
    KZLayer::doEventMoveEnded(node, event);
    if (isEnabled() && !m_paused) {
        updateScrollPosition(along(event->offset), event->duration);
    }
}

void KZScrollLayer::doEventScrollStoped(Node* /*node*/) {
    if (const LayerCallback callback = m_onScrollStopped) {
        callback(this);
    }
}

void KZScrollLayer::updateScrollPosition(float distance, std::int64_t milliseconds) {
    if (!m_scrollEnabled) {
        return;
    }
    if (m_pageMode) {
        turnPage(distance);
        return;
    }

    // A duration of 0 must not count as a flick, since the next line divides by it. A drag of 60
    // points in 80 ms fits twice into 200 ms and carries on by 120 points; one of 250 ms has no
    // carry and merely glides to its resting place.
    const bool flicked = milliseconds > 0 && milliseconds < kFlickMs && std::abs(distance) > kFlickPoints;
    const std::int64_t carries = flicked ? kFlickCarryMs / milliseconds : 0;
    const float coordinate = along(getPosition()) + static_cast<float>(carries) * distance;
    const float resting = clampBetween(coordinate, getMinPosition(), getMaxPosition());
    if (flicked) {
        runScroll(flickTo(coordinate, resting));
    } else if (coordinate != resting) {
        runScroll(glideTo(kSettleSeconds, resting));
    } else {
        doEventScrollStoped(this);
    }
    if (m_lazyLoad) {
        // The items are loaded around the place where the content will rest, before the motion
        // gets there.
        lazyLoadPage(static_cast<int>(getPageFromPosition(resting)), true);
    }
}

// A short drag glides back to the current page, and so does a call with distance 0. In a row, -150
// times a forward sign of -1 is positive, so a drag to the left turns to the next page; in a
// column an upward drag does.
void KZScrollLayer::turnPage(float distance) {
    if (std::abs(distance) <= kPageTurnPoints) {
        showCurrPage(true);
    } else if (distance * forward() > 0.f) {
        showNextPage();
    } else {
        showPrevPage();
    }
}

Action* KZScrollLayer::glideTo(float seconds, float coordinate) const {
    return easeSineOut(moveTo(seconds, withAlong(getPosition(), coordinate)));
}

Action* KZScrollLayer::flickTo(float coordinate, float restingCoordinate) const {
    Action* glide = glideTo(kGlideSeconds, restingCoordinate);
    if (coordinate == restingCoordinate || m_limited) {
        return glide;
    }
    // The overshoot has a fixed length, however far the flick would have gone: aimed at -900 with
    // an end at -680, the layer runs to -730 and then glides back to -680.
    const float overshoot = restingCoordinate + std::copysign(kOvershootPoints, coordinate - restingCoordinate);
    return sequence(easeSineIn(moveTo(kOvershootSeconds, withAlong(getPosition(), overshoot))), glide);
}

void KZScrollLayer::runScroll(Action* motion) {
    stopActionByTag(kScrollActionTag);
    // The stop is reported by the last step of the sequence, so a motion that is cut short by a
    // touch or by another motion does not report one.
    runAction(sequence(motion, call([this] { doEventScrollStoped(this); })), kScrollActionTag);
}

void KZScrollLayer::pauseScroll() {
    m_paused = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false, false);
}

void KZScrollLayer::resumeScroll() {
    scheduleOnce("resumeScroll", kResumeSeconds, [this] {
        m_paused = false;
        // Only the scroll axis is given back; the other one has been off since construction.
        setHorizontalMove(isHScrollbox());
        setVerticalMove(!isHScrollbox());
        setEnabled(true, false);
    });
}

} // namespace ravok
