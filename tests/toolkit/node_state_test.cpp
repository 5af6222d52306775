/*
 * Drives the state that toolkit nodes keep about themselves, such as saved position, scale and
 * opacity, following, cloning and greying, and the instant actions that change it. Widgets from
 * the shared helpers are put into a known state, time is advanced, and getters, screenshots or
 * recorded events show the outcome. Several tests remove a node while something still refers to
 * it, and getting through the following frames is part of what they check. Callbacks made with
 * note() add a name that takeEvents() hands back.
 */
#include <set>

#include "platform/action/actions.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/scene.h"
#include "support/widget_test.h"
#include "toolkit/touch/kz_actions.h"

namespace ravok {
namespace {

using NodeStateTest = WidgetTest;

TEST_F(NodeStateTest, AToolGoesHomeDisabledAndComesBackToLife) {
    KZSprite* tool = addSprite({100.f, 100.f});
    tool->setScale(2.f, 3.f);
    tool->saveCurrentProperties();
    tool->setPosition(500.f, 500.f);
    tool->setScale(1.f);

    // A time of zero restores the scale at once, with no frame in between. The two axes are saved
    // apart, which is why y has to come back as 3 and not as the 2 of x.
    tool->restoreSavedScale(0.f);
    EXPECT_EQ(tool->getScaleY(), 3.f);
    // The two times add up to 0.4 seconds: the check at 0.25 falls before the end, while the
    // sprite is still disabled, and the one at 0.45 after it.
    tool->restoreSavedPosition(0.3f, false, true, false, 0.1f, note("home"));
    advance(0.25f);
    EXPECT_FALSE(tool->isEnabled());
    advance(0.2f);
    EXPECT_EQ(tool->getPosition(), Vec2(100.f, 100.f));
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_EQ(takeEvents(), Events{"home"});
}

TEST_F(NodeStateTest, SlidingOutAndInEndsAtHome) {
    KZSprite* tool = addSprite({100.f, 100.f});
    tool->runActionMoveOut(1.f, {200.f, 0.f});
    advance(0.5f);
    EXPECT_TRUE(isNear(tool->getPosition(), {200.f, 100.f}));
    advance(0.5f);
    EXPECT_FALSE(tool->isVisible());

    tool->runActionMoveIn(1.f, {0.f, 200.f}, 0.5f);
    advance(0.4f);
    EXPECT_FALSE(tool->isVisible());
    advance(0.6f);
    // One second in, half a second of waiting and half of the move are over, so half of the offset
    // of 200 is left: 100 + 100 = 200. The end point is the place held before sliding out, not the
    // one where that left the sprite.
    EXPECT_TRUE(tool->isVisible() && isNear(tool->getPosition(), {100.f, 200.f}));
    advance(0.5f);
    EXPECT_EQ(tool->getPosition(), Vec2(100.f, 100.f));
}

TEST_F(NodeStateTest, FadesReachTheChildrenThatOpacityDoesNotCascadeTo) {
    KZLayer* layer = addLayer({});
    KZSprite* child = addSprite({}, layer);
    Node* plain = Node::create();
    layer->addChild(plain);
    layer->runActionFadeIn(0.2f);
    // While opacity cascades, fading the layer is enough, so the child must not be given an action
    // of its own.
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    advance(0.3f);

    layer->setCascadeOpacityEnabled(false);
    child->setSavedOpacity(90);
    layer->runActionFadeOut(0.2f, 0.f, true, 1);
    advance(0.3f);
    EXPECT_FALSE(layer->isVisible() || child->isVisible() || plain->isVisible());
    // Once the layer is hidden its opacity is back at 255, so making it visible again by other
    // means does not show it transparent.
    EXPECT_EQ(layer->getOpacity(), 255);

    layer->runActionFadeInSavedOpacity(0.2f, 0.f, true, 1);
    advance(0.3f);
    EXPECT_TRUE(child->isVisibleInTree() && plain->isVisible());
    // The toolkit child returns to the 90 saved for it, while the plain node, which has no saved
    // opacity, comes back fully opaque.
    EXPECT_EQ(child->getOpacity(), 90);
    EXPECT_EQ(plain->getOpacity(), 255);
}

TEST_F(NodeStateTest, AFollowerKeepsUpUntilItsTargetIsGone) {
    KZLayer* far = addLayer({100.f, 0.f, 0.f, 0.f});
    far->setScale(2.f);
    KZSprite* target = addSprite({50.f, 50.f}, far);
    target->setRotation(30.f);
    KZSprite* follower = addSprite({});
    follower->followNode(target, {10.f, 0.f}, true, true);
    advanceFrames(2);
    // The layer at x 100 doubles its content, which puts the target at 100 + 2 * 50 = 200 across
    // and 2 * 50 = 100 up. The offset of 10 is added after that, neither scaled nor turned with
    // the target.
    EXPECT_TRUE(isNear(follower->getPosition(), {210.f, 100.f}));
    EXPECT_EQ(follower->getScale(), 2.f);
    EXPECT_EQ(follower->getRotation(), 30.f);

    target->removeFromParent();
    advanceFrames(2);
    EXPECT_EQ(follower->getFollowingNode(), nullptr);

    follower->followNode(far);
    advanceFrames(2);
    EXPECT_EQ(follower->getPosition(), far->getPosition());
    // Here the follower goes while its target stays. There is nothing to compare: the two frames
    // just have to pass without the removed node being moved.
    follower->removeFromParent();
    advanceFrames(2);
}

TEST_F(NodeStateTest, AScaleOfZeroIsNeverDividedBy) {
    KZLayer* flat = addLayer({0.f, 0.f, 100.f, 100.f});
    flat->setScale(0.f);
    KZSprite* sprite = addSprite({});
    sprite->setScale(3.f);
    // Dividing by the zero scale of the layer has no result, so the sprite's own scale is given
    // instead.
    EXPECT_EQ(sprite->getScaleInNode(flat), Vec2(3.f, 3.f));
    EXPECT_EQ(flat->getContentRectInNode(), Rect{});
    EXPECT_FALSE(flat->containsTouchLocation({.location = {60.f, 60.f}}));
}

TEST_F(NodeStateTest, ACloneCoversItsOriginalAndBringsWhatWasAskedFor) {
    KZLayer* panel = addLayer({200.f, 200.f, 100.f, 100.f});
    panel->setLocalZOrder(7);
    panel->setOnClick(note("click"));
    panel->getProtectedNode()->addChild(ColorLayer::create(kBlue, {300.f, 50.f}));
    addSprite({50.f, 50.f}, panel)->setTag(4);
    panel->addChild(Sprite::create("red.png"));
    KZLayer* target = addLayer({30.f, 40.f, 0.f, 0.f});

    const Node* bare = panel->clone(false, false)->nodeInstance();
    // The panel has two children of its own besides the colour layer below its protected node, so
    // this copy without extras does not take over all of them. Nor does it take the click
    // callback.
    EXPECT_EQ(bare->getChildrenCount(), 1);
    EXPECT_FALSE(dynamic_cast<const KZBase*>(bare)->isClickAble());

    const Image before = screenshot();
    const Node* copy = panel->cloneToNode(target, KZBase::kSameZOrder, true, true)->nodeInstance();
    // The original goes before the second screenshot, so the copy alone has to produce the same
    // pixels. As its new parent sits at (30, 40), its position must have been converted to stay at
    // the same place on screen.
    panel->removeFromParent();
    EXPECT_TRUE(screenshot() == before);
    EXPECT_EQ(copy->getLocalZOrder(), 7);
    tap(copy->getChildByTag(4));
    EXPECT_EQ(takeEvents(), Events{"click"});
}

TEST_F(NodeStateTest, GreyReachesToolkitAndPlainSpritesBelow) {
    KZLayer* layer = addLayer({});
    KZSprite* child = addSprite({100.f, 100.f}, layer);
    Sprite* plain = Sprite::create("red.png");
    plain->setPosition(300.f, 100.f);
    layer->addChild(plain);
    layer->setGrayEnabled(true, true);
    // Pure red turns into its luminance: 255 * 0.299 is about 76, the same in all three channels.
    EXPECT_EQ(pixelAt({100.f, 100.f}), (Color4{76, 76, 76, 255}));
    EXPECT_EQ(pixelAt({300.f, 100.f}), (Color4{76, 76, 76, 255}));

    layer->setGrayEnabled(false, false);
    // The layer itself is no longer grey after the line above. The call must still go down to the
    // children and not return early because its own state already matches.
    layer->setGrayEnabled(false, true);
    EXPECT_FALSE(child->isGrayEnabled());
    EXPECT_EQ(pixelAt({300.f, 100.f}), kRed);
}

TEST_F(NodeStateTest, InstantActionsActOnTheRightNodeAndSurviveItsRemoval) {
    KZLayer* runner = addLayer({});
    const KZSprite* child = addSprite({}, runner);
    KZSprite* other = addSprite({});
    KZSprite* doomed = addSprite({});
    runner->runAction(sequence(delay(0.1f), KZActionHide::create(other), KZActionShow::create(doomed),
                               KZActionSetEnabled::create(false, true), KZActionSetUserTag::create(2.5f),
                               KZActionSetZOrder::create(9)));
    scene()->runAction(KZActionSetUserTag::create(1.f));
    // The node is removed before the sequence reaches the step that shows it. The steps behind it
    // must still run, which the user tag and the z order of the runner prove.
    doomed->removeFromParent();
    advance(0.2f);
    EXPECT_TRUE(runner->isVisible());
    EXPECT_FALSE(other->isVisible());
    // The second true carries the disabling on to the children, so it shows on the child although
    // the action runs on the parent.
    EXPECT_FALSE(child->isEnabled());
    EXPECT_EQ(runner->getUserTag(), 2.5f);
    EXPECT_EQ(runner->getLocalZOrder(), 9);
}

TEST_F(NodeStateTest, ARandomDelayIsDrawnAnewForEveryRound) {
    scene()->runAction(repeatForever(sequence(KZActionDelayTimeRandom::create(0.5f, 1.5f), call(note("round")))));
    std::set<int> lengths;
    for (int round = 0; round < 6; ++round) {
        int frames = 0;
        // The comma expression counts a frame and then tests for the event. takeEvents also
        // empties the list, so the next round starts from nothing, and the limit of 1.55 leaves a
        // little room above the longest delay.
        ASSERT_TRUE(advanceUntil([&] { return ++frames, !takeEvents().empty(); }, 1.55f));
        // The shortest delay of 0.5 seconds takes 30 frames at 60 a second.
        EXPECT_GE(frames, 30);
        lengths.insert(frames);
    }
    // A delay drawn once would give nearly the same length six times. Asking for four different
    // lengths out of six leaves room for two rounds to agree by chance.
    EXPECT_GT(lengths.size(), 3u);
}

} // namespace
} // namespace ravok
