/*
 * Drives scroll bars and lists with simulated touches and checks where they come to rest, which
 * items they select and which events they send. A bar is built either from child nodes already in
 * place or from a list of items with options. Scrolling moves the bar itself while its window
 * stays put in the world, so most checks compare the bar's position with kOrigin. Movement after a
 * release is animated, so time has to advance before a resting position is read.
 */
#include "support/widget_test.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/scroll/kz_track_bar.h"

namespace ravok {
namespace {

constexpr Vec2 kOrigin{200.f, 100.f};
// Lies 50 points in from the window's corner, so that a touch here lands on the bar.
constexpr Vec2 kInside{250.f, 150.f};

class ScrollTest : public WidgetTest {
protected:
    /// A window of 400 along its axis and 100 across, with sprites of 100 in a line, as a layout would build it.
    KZScrollLayer* addBar(bool horizontal, int count = 10) {
        KZScrollLayer* bar =
            horizontal ? static_cast<KZScrollLayer*>(KZHScrollLayer::create()) : KZVScrollLayer::create();
        bar->setPosition(kOrigin);
        bar->setContentSize(horizontal ? Size{400.f, 100.f} : Size{100.f, 400.f});
        // Children are added last to first, so the right order can come only from sorting them by
        // position.
        for (int index = count - 1; index >= 0; --index) {
            const float distance = 50.f + 100.f * static_cast<float>(index);
            addSprite(horizontal ? Vec2{distance, 50.f} : Vec2{50.f, 400.f - distance}, bar);
        }
        bar->initWithSubNodes(true);
        return addToScene(bar);
    }

    KZScrollLayer* addList(int count, KZScrollOptions options) {
        options.scrollRect = {kOrigin, {400.f, 100.f}};
        KZScrollLayer* list = KZHScrollLayer::create();
        list->setSelectionEnabled(true);
        list->initWithItems(KZScrollItem::create(std::vector<std::string>(count, "red.png"), 0.f, 150.f, 1.f), options);
        return addToScene(list);
    }

    // Half a second is too slow for a flick, so the bar goes no further than the finger took it.
    // The second half gives the spring or the page turn time to finish.
    void slowDrag(Vec2 offset) {
        drag(kInside, kInside + offset, 0.5f);
        advance(0.5f);
    }
};

// Ten items of 100 in a window of 400 make 2.5 pages, rounded up to 3. The bar can rise by the
// hidden 600, from y 100 to 700.
TEST_F(ScrollTest, AColumnIsOrderedFromTheTopAndScrollsInsideItsWindow) {
    const KZScrollLayer* bar = addBar(false);
    EXPECT_EQ(bar->getItem(0)->getContentNode()->getPositionY(), 350.f);
    EXPECT_EQ(bar->getItem(9)->getContentNode()->getTag(), 9);
    EXPECT_EQ(bar->getPageCount(), 3);
    EXPECT_EQ(bar->getMaxPosition(), 700.f);

    touchDown(kInside);
    // The sideways 80 is ignored, and the upward 250 takes the bar from y 100 to 350. The window
    // still ends at 500, hence the pixels sampled just below and above that height.
    slideTo(kInside + Vec2{80.f, 250.f}, 0.5f);
    EXPECT_EQ(pixelAt({250.f, 498.f}), kRed) << "and the items are not greyed";
    EXPECT_NE(pixelAt({250.f, 502.f}), kRed);
    touchUp();
    EXPECT_TRUE(isNear(bar->getPosition(), {200.f, 350.f}));
    EXPECT_EQ(bar->getTouchRectInWorld(), (Rect{kOrigin, {100.f, 400.f}}));
    EXPECT_FALSE(bar->containsTouchLocation({.location = {250.f, 600.f}}));
}

// The same 40 points carry on four times their length after 50 ms, once after 150 ms and not at
// all after 250 ms, while 30 points are too short to count. The 400-point flick is cut off at
// -600, the end of the content. The stop event comes once in each case, even when nothing is
// carried.
TEST_F(ScrollTest, AFlickCarriesOnByWholeMultiplesOfItsLength) {
    struct Case {
        float distance;
        std::int64_t milliseconds;
        float carried;
    };
    KZScrollLayer* bar = addBar(true);
    bar->setOnScrollStoped(note("stopped"));
    for (const Case& test : {Case{-40.f, 50, -160.f}, Case{-40.f, 150, -40.f}, Case{-40.f, 250, 0.f},
                             Case{-30.f, 50, 0.f}, Case{-400.f, 50, -600.f}}) {
        bar->setPosition(kOrigin);
        bar->updateScrollPosition(test.distance, test.milliseconds);
        advance(0.5f);
        EXPECT_EQ(bar->getPositionX(), kOrigin.x + test.carried) << test.milliseconds;
        EXPECT_EQ(takeEvents(), Events{"stopped"});
    }
}

TEST_F(ScrollTest, TheEndsAreElasticUnlessLimited) {
    KZScrollLayer* bar = addBar(true);
    touchDown(kInside);
    touchMove(kInside + Vec2{100.f, 0.f});
    touchMove(kInside + Vec2{110.f, 0.f});
    // Past the end the bar follows a third of the finger's way: the first move counts in full, the
    // next 10 points add 3.33.
    EXPECT_NEAR(bar->getPositionX(), kOrigin.x + 103.33f, 0.01f);
    touchUp();
    advanceFrames(5); // With the frame of the release, a tenth of a second.
    EXPECT_NEAR(bar->getPositionX(), kOrigin.x + 50.f, 0.1f) << "the flick overshoots";
    advance(0.4f);
    EXPECT_EQ(bar->getPosition(), kOrigin);

    // The limit now caps the overshoot at 5 points, however far the finger goes.
    bar->setLimitScroll(true, 0.f, 5.f);
    touchDown(kInside);
    touchMove(kInside + Vec2{100.f, 0.f});
    EXPECT_EQ(bar->getPositionX(), kOrigin.x + 5.f);
    touchUp();
    advance(0.1f);
    EXPECT_LT(bar->getPositionX(), kOrigin.x + 5.f);
}

TEST_F(ScrollTest, PagesTurnAfterAHundredPointsAndTheTrackBarFollows) {
    addPicture("dot.png", 20, 20, kBlue);
    for (const bool horizontal : {true, false}) {
        // Going forward means moving a row to the left but a column upwards.
        const Vec2 forward = horizontal ? Vec2{-1.f, 0.f} : Vec2{0.f, 1.f};
        KZScrollLayer* bar = addBar(horizontal);
        KZTrackBar* dots = addToScene(KZTrackBar::create());
        dots->setSpriteFile("red.png", "dot.png", 1.f, 10.f);
        bar->setPageMode(true);
        bar->setPageChangedTrackbar(dots);
        bar->setOnPageChange(note("page"));
        // Three pages give three dots of 20 with two gaps of 10 between them.
        EXPECT_EQ(dots->getContentSize(), Size(80.f, 20.f));

        slowDrag(forward * 100.f);
        EXPECT_EQ(bar->getPosition(), kOrigin);
        slowDrag(forward * 101.f);
        EXPECT_EQ(bar->getPosition(), kOrigin + forward * 400.f);
        EXPECT_EQ(bar->getCurrentPageFirstItem(), bar->getItem(4));
        // The child tagged with the current page's index is hidden, and the others stay visible.
        EXPECT_TRUE(dots->getChildByTag(0)->isVisible());
        EXPECT_FALSE(dots->getChildByTag(1)->isVisible());
        EXPECT_EQ(takeEvents(), Events{"page"});

        // A page number beyond the end is taken as the last page, index 2.
        bar->showPage(99, false, false);
        EXPECT_EQ(dots->getSelectedIndex(), 2);
        bar->setIsPageScrollAni(false);
        bar->showNextPage();
        EXPECT_EQ(bar->getPosition(), kOrigin) << "pages wrap";
        // Empties the record, so that the second direction starts without events from the first.
        takeEvents();
        bar->removeFromParent();
    }
}

TEST_F(ScrollTest, AnItemCanBeDraggedOutWhileTheBarHoldsStill) {
    KZScrollLayer* bar = addBar(false);
    KZBase* icon = bar->getItem(3)->getContentBase();
    // The icon may move only while the bar is paused. The step that first counts as a drag to the
    // left pauses the bar, and the same step is then allowed.
    icon->setOnWillMoveTo([bar](Node*, KZTouchEvent* event) {
        if (event->isDragOutLeft(20.f, 50.f, 10.f)) {
            bar->pauseScroll();
        }
        return bar->isScrollPaused();
    });
    icon->setOnTouchEnded([bar](Node*, KZTouchEvent*) { bar->resumeScroll(); });

    touchDown(kInside);
    slideTo(kInside + Vec2{-100.f, 0.f});
    slideTo(kInside + Vec2{-100.f, 200.f});
    touchUp();
    EXPECT_EQ(bar->getPosition(), kOrigin);
    // Resuming does not take effect at once: the bar is still paused right after the release, and
    // follows a finger again 0.15 seconds later.
    EXPECT_TRUE(bar->isScrollPaused());
    advance(0.15f);
    slowDrag({0.f, 60.f});
    EXPECT_TRUE(isNear(bar->getPosition(), kOrigin + Vec2{0.f, 60.f}));
}

TEST_F(ScrollTest, ClicksSelectOnlyInsideTheWindow) {
    KZScrollLayer* list = addList(6, {.spacing = 10.f, .firstOffset = 5.f});
    list->setOnItemClick(note("click"));
    // The window's left edge at 200, the first offset of 5 and two steps of 100 + 10 add up to
    // 425. Item 5 lies at 755, beyond the window's end at 600, so its tap is lost.
    EXPECT_EQ(list->getItem(2)->getContentNode()->getPositionX(), 425.f);
    tap(list->getItem(1)->getContentNode());
    tap(list->getItem(2)->getContentNode());
    tap(list->getItem(5)->getContentNode());
    EXPECT_EQ(takeEvents(), (Events{"click", "click"}));
    EXPECT_EQ(list->getPreSelectedItem(), 1);
    EXPECT_FALSE(list->getItem(1)->getContentBase()->isSelected());
    EXPECT_TRUE(list->getItem(2)->getContentBase()->isSelected());
}

TEST_F(ScrollTest, AnItemsHitRectangleReachesRightAcrossTheTouchArea) {
    KZScrollLayer* list = addList(3, {.touchRect = Rect{kOrigin, {400.f, 200.f}}, .itemHitRects = true});
    tap({350.f, 280.f});
    EXPECT_EQ(list->getSelectedItem(), 1);
}

// A page of 400 holds four items of 100. Page 2 has items 8 to 11, and its neighbours extend the
// visible range to 4 to 15.
TEST_F(ScrollTest, ALazyListShowsOnlyTheNeighbouringPages) {
    KZScrollLayer* list = addList(20, {.lazyLoad = true});
    list->showPage(2, false, false);
    for (int index = 0; index < 20; ++index) {
        EXPECT_EQ(list->getItem(index)->getContentNode()->isVisible(), index >= 4 && index < 16) << index;
    }
}

TEST_F(ScrollTest, ASmallOverhangGetsNoPage) {
    // 16 points beyond two full pages are ignored while 24 add a third page. Content shorter than
    // the window still makes one page.
    for (const auto& [width, pages] : {std::pair{816.f, 2}, std::pair{824.f, 3}, std::pair{4.f, 1}}) {
        KZScrollLayer* list = KZHScrollLayer::create();
        list->initWithItems({KZScrollItem::create(KZSprite::create(), width, 10.f)}, {.scrollRect = {0, 0, 400, 10}});
        EXPECT_EQ(list->getPageCount(), pages) << width;
    }
}

TEST_F(ScrollTest, ItemsMakeRoomAndCloseRanks) {
    KZScrollLayer* bar = addBar(false, 5);
    Node* second = bar->getItem(1)->getContentNode();
    KZSprite* newcomer = addSprite({50.f, 700.f});
    // The newcomer gets the slot of the old item 1 at y 250, and the items from there on move down
    // by 100. The return value is that slot, known before the animation has run. Waiting 0.4
    // seconds covers the delay of 0.1 and the move of 0.2.
    EXPECT_EQ(bar->insertItem(1, KZScrollItem::create(newcomer, 100.f, 100.f), 0.2f, note("in"), 0.1f),
              Vec2(50.f, 250.f));
    advance(0.4f);
    EXPECT_EQ(newcomer->getParent(), bar);
    EXPECT_EQ(second->getPositionY(), 150.f);
    EXPECT_EQ(second->getTag(), 2);
    EXPECT_EQ(bar->getMaxPosition(), 300.f);

    // Starts from the far end at y 300. Without the newcomer the content is 100 shorter and the
    // limit falls to 200, so the bar has to move back as well.
    bar->showLast(false, false);
    bar->removeItem(newcomer, 0.2f, true, note("out"));
    advance(0.6f);
    EXPECT_EQ(bar->getItem(1)->getContentBase()->getSavedPosition().y, 250.f);
    EXPECT_EQ(bar->getPositionY(), 200.f) << "the shorter list has settled";
    EXPECT_EQ(takeEvents(), (Events{"in", "out"}));
}

TEST_F(ScrollTest, TheLayoutsBackgroundStaysInTheWindow) {
    KZScrollLayer* bar = addBar(true);
    Node* background = Node::create();
    bar->getProtectedNode()->addChild(background, 0, KZScrollLayer::kBackgroundTag);
    bar->lockLayerJsonBackground();
    slowDrag({-130.f, 0.f});
    // The bar now stands at x 70, so the background must have moved to 330 inside it to stay at
    // 400, the middle of the window.
    EXPECT_TRUE(isNear(bar->convertToWorldSpace(background->getPosition()), {400.f, 150.f}));
}

TEST_F(ScrollTest, EmptyListsAndBadIndicesAreHarmless) {
    KZScrollLayer* bar = addBar(false, 0);
    EXPECT_EQ(bar->getPageCount(), 1);
    EXPECT_EQ(bar->getItem(0), nullptr);
    EXPECT_EQ(bar->getCurrentPageFirstItem(), nullptr);
    bar->removeItem(3, 0.1f, true);
    bar->setSelectedItem(3);
    // With nothing to scroll, the bar springs back to where it was.
    slowDrag({0.f, 200.f});
    EXPECT_EQ(bar->getPosition(), kOrigin);

    KZTrackBar* dots = KZTrackBar::create();
    dots->setCount(3);
    dots->setSelectIndex(1);
    EXPECT_EQ(dots->getSelectedIndex(), -1) << "it has no images yet";
}

} // namespace
} // namespace ravok
