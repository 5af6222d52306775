/*
 * Checks transforms, draw order, cascading, enter and exit hooks, scene changes, timers and window
 * mapping against the running director. Witness wraps a node type and appends its name and an
 * event to the journal owned by the fixture. Tests that use it build a tree, draw or step frames,
 * then take the journal, which also empties it, so each comparison covers just what happened since
 * the last one. The other tests read positions, pixels or counters after a known stretch of time.
 */
#include <gmock/gmock.h>

#include "platform/action/actions.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace ravok {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes down what happens to it.
template <typename Base>
class Witness : public Base {
public:
    Witness(std::string name, Journal& journal) : m_journal(journal) { this->setName(std::move(name)); }
    // The body runs before Base is destroyed, so getName() still works, and a parent notes its end
    // before its children do.
    ~Witness() override { note("destroyed"); }

    void onEnter() override {
        // Noted before Base passes the call on to the children, which puts a parent ahead of them
        // in the journal.
        note("enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("ready");
        Base::onEnterTransitionDidFinish();
    }
    void onExit() override {
        note("exit");
        Base::onExit();
    }
    void draw(Renderer&, const Affine&) override { note("draw"); }

private:
    void note(const char* event) { m_journal.push_back(this->getName() + " " + event); }

    Journal& m_journal;
};

class SceneGraph : public GameTest {
protected:
    // Shuts down while m_journal still exists, since witnesses released here write their last
    // entry into it.
    ~SceneGraph() override { Director::instance().shutDown(); }

    template <typename Base = Node>
    Base* witness(const char* name) {
        return autoreleased<Witness<Base>>(name, m_journal);
    }
    Journal takeJournal() { return std::exchange(m_journal, {}); }

    Journal m_journal;
};

TEST_F(SceneGraph, RotatesClockwiseAboutTheAnchorAndPlacesLayersByTheirCorner) {
    Layer* layer = addToScene(Layer::create());
    layer->setContentSize({200, 100});
    layer->setPosition(10, 20);
    layer->setScale(2);
    // The layer's corner is at (10, 20) and it scales about its middle, (110, 70): 110 - 400 / 2 =
    // -90 and 70 - 200 / 2 = -30.
    EXPECT_EQ(layer->getBoundingBox(), Rect(-90, -30, 400, 200));

    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint(kAnchorCentre);
    node->setPosition(100, 50);
    node->setRotation(90);
    layer->addChild(node);
    // The point is 10 above the anchor (20, 10). A clockwise quarter turn puts it 10 to the right,
    // at (110, 50) in the layer, which gives -90 + 2 * 110 = 130 and -30 + 2 * 50 = 70.
    EXPECT_TRUE(isNear(node->convertToWorldSpace({20, 20}), {130, 70})) << "its top points right";
    EXPECT_TRUE(isNear(node->convertToNodeSpace({110, 30}), {40, 10}));
}

TEST_F(SceneGraph, DrawsByZThenArrivalWithTheProtectedNodeAfterItsOwner) {
    Node* owner = addToScene(witness("owner"));
    Node* raised = witness("raised");
    owner->addChild(raised, -5);
    owner->addChild(witness("first"), 0);
    owner->addChild(witness("behind"), -1);
    owner->getProtectedNode()->addChild(witness("part"));
    // A changed order counts as a new arrival, so raised now draws after first although it was
    // added earlier.
    raised->setLocalZOrder(0);
    takeJournal();

    Director::instance().draw();
    EXPECT_THAT(takeJournal(), ElementsAre("behind draw", "owner draw", "part draw", "first draw", "raised draw"));
}

TEST_F(SceneGraph, CascadesOnlyWhenSwitchedOn) {
    Node* parent = addToScene(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(51);
    parent->setColor({255, 0, 51});
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(parent->getProtectedNode()->getDisplayedOpacity(), 51);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    child->setOpacity(100);
    // 100 * 51 / 255 = 20.
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
    EXPECT_EQ(child->getDisplayedColor(), (Color3{255, 0, 51}));

    child->removeFromParent();
    scene()->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

TEST_F(SceneGraph, AFadeGivesEachHookOnceAndInOrder) {
    Scene* old = witness<Scene>("old");
    old->addChild(witness("child"));
    showScene(old);
    EXPECT_THAT(takeJournal(), ElementsAre("old enter", "child enter", "old ready", "child ready"));

    Scene* next = witness<Scene>("next");
    Director::instance().replaceScene(next, 0.5f);
    EXPECT_THAT(takeJournal(), ElementsAre());
    advanceFrames();
    next->addChild(witness("late"));
    // next is not ready until the fade ends, yet a child added meanwhile gets both hooks at once
    // and no second ready later.
    EXPECT_THAT(takeJournal(), ElementsAre("next enter", "late enter", "late ready"));

    advance(0.55f);
    EXPECT_THAT(takeJournal(), ElementsAre("old exit", "child exit", "old destroyed", "child destroyed", "next ready"));
    EXPECT_EQ(scene(), next);
}

TEST_F(SceneGraph, AFadeGoesThroughItsColourAndAChangeAskedMeanwhileWaits) {
    addToScene(ColorLayer::create({255, 0, 0, 255}));
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create({0, 255, 0, 255}));
    Director::instance().replaceScene(next, 1.f);
    // Frames last 1/60 s. One starts the change and 15 make a quarter of the fade, where half of
    // the red is left; 30 more reach three quarters, where half of the green has come.
    advanceFrames(16);
    EXPECT_NEAR(pixelAt({100, 100}).r, 128, 3);

    Scene* last = Scene::create();
    Director::instance().replaceScene(last);
    advanceFrames(30);
    EXPECT_NEAR(pixelAt({100, 100}).g, 128, 3);
    ASSERT_TRUE(advanceUntil([] { return !Director::instance().isChangingScene(); }, 1.f));
    EXPECT_EQ(scene(), last);
}

TEST_F(SceneGraph, TheExitCallbackFiresOnRemovalButNotWithTheScene) {
    int exits = 0;
    Node* removed = addToScene(Node::create());
    // Removes the node again from inside its own removal, which must not fire the callback a
    // second time.
    removed->setOnExitCallback([&] {
        ++exits;
        removed->removeFromParent();
    });
    addToScene(Node::create())->setOnExitCallback([&] { ++exits; });
    advanceFrames();

    removed->removeFromParent();
    showScene(Scene::create());
    EXPECT_EQ(exits, 1);
}

TEST_F(SceneGraph, ActionsAndTimersWaitOffStageAndSurviveARemovalWithoutCleanUp) {
    const RefPtr<Node> node = Node::create();
    int ticks = 0;
    node->runAction(moveBy(1.f, {60, 0}));
    node->schedule("count", 0.f, [&](float) { ++ticks; });
    // These five frames pass off stage and add nothing. The two runs of ten on stage count, hidden
    // or not: 20 ticks, and 60 * 20 / 60 = 20 units moved.
    advanceFrames(5);
    addToScene(node.get())->setVisible(false);
    advanceFrames(10);
    node->removeFromParent(false);
    showScene(Scene::create());
    addToScene(node.get());
    advanceFrames(10);
    EXPECT_EQ(ticks, 20);
    EXPECT_NEAR(node->getPositionX(), 20, 0.01f);

    node->removeFromParent();
    addToScene(node.get());
    advanceFrames(10);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(SceneGraph, FitsWithoutBordersAndKeepsThatShapeWhenResized) {
    Director& director = Director::instance();
    director.setFrameSize({2048, 1536});
    // The larger of 2048 / 1363 and 1536 / 768 sets the scale, 2. So 1024 of the 1363 design units
    // show, and (1363 - 1024) / 2 = 169.5 are cut off at each side.
    EXPECT_EQ(director.getVisibleRect(), Rect(169.5f, 0, 1024, 768));
    EXPECT_TRUE(isNear(director.windowToWorld({0, 0}), {169.5f, 768}));

    director.resizeWindow({1224, 768});
    EXPECT_EQ(director.getVisibleRect(), Rect(169.5f, 0, 1024, 768));
    // The kept shape is centred with (1224 - 1024) / 2 = 100 pixels on either side. Window y
    // counts down and world y up, so 768 becomes 0.
    EXPECT_TRUE(isNear(director.windowToWorld({100, 768}), {169.5f, 0}));
    EXPECT_TRUE(isNear(director.worldToWindow(director.getVisibleCenter()), {612, 384}));

    director.setFrameSize({2726, 1000});
    EXPECT_EQ(director.getVisibleRect(), Rect(0, 134, 1363, 500));
}

TEST_F(SceneGraph, APauseStopsTimeAndALongFrameIsClamped) {
    Node* node = addToScene(Node::create());
    node->runAction(moveBy(10.f, {100, 0}));
    Director::instance().pause();
    advance(1.f);
    Director::instance().resume();
    // The long step counts as kLongestStepSeconds and the paused second as nothing, at 100 / 10 =
    // 10 units a second.
    stepFrame(5.f);
    EXPECT_NEAR(node->getPositionX(), 10 * Director::kLongestStepSeconds, 0.001f);
}

TEST_F(SceneGraph, ANodeMayMoveToAParentOffStageWhileItLeaves) {
    const RefPtr<Node> box = Node::create();
    Node* toy = addToScene(Node::create());
    // The outer removal is still under way when toy gets its new parent, and must not take it away
    // again.
    toy->setOnExitCallback([&] {
        toy->removeFromParent(false);
        box->addChild(toy);
    });
    toy->removeFromParent();
    EXPECT_EQ(toy->getParent(), box.get());
}

} // namespace
} // namespace ravok
