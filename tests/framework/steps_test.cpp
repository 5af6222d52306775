/*
 * Plays a small game made of steps from its intro to the finish dialog, then tests the parts such
 * games use: timer, pop-up, canvas mapping, pixel helpers and phase hints. BubbleScene adds three
 * steps: one ends when its bubbles are popped, one fails to initialise, and one needs the Next
 * button twice. The scene passes control to the current step, and the step hands it back through
 * stepExit. The finish is counted to show that it happens once.
 */
#include "framework/nodes/mf_actions.h"
#include "framework/nodes/mf_get.h"
#include "framework/pet/pet.h"
#include "framework/steps/base_component.h"
#include "framework/steps/game_common_func.h"
#include "framework/steps/game_step_base.h"
#include "framework/steps/gyp_base_extension.h"
#include "framework/steps/pop_dialog_component.h"
#include "framework/steps/timer_component.h"
#include "framework_test.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

class BubbleScene : public PBase, public BaseComponent {
public:
    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::WashHead; }
    Pet* getPet() const { return nullptr; }

    void startGame() override { nextStep(); }
    // The scene does nothing of its own with Next; the current step decides what it means.
    void nextCallback() override { forwardNextToStep(); }
    void gameEnd() override { completGame(getGameNumber()); }
    void doGameFinish() override { ++finishes; }

    int finishes = 0;
};

/// Tap every bubble; an arrow helps after four idle seconds.
class PopStep : public GameStepBase<BubbleScene> {
public:
    // Starts the idle timer, then gives each bubble an arrow and a tap handler.
    void stepEnterInit() override {
        m_timer = TimerComponent::create(4.f, this);
        m_timer->setTimeUpCallBack([this](Node*) { beginTip(m_targets); });
        m_timer->start();

        std::vector<KZSprite*> bubbles;
        MFGet::child_vector("pos_", "bubble", m_layout, bubbles);
        for (KZSprite* bubble : bubbles) {
            // Adding a target may move the earlier ones in memory, so the handler keeps an index
            // and looks the target up only when the tap comes.
            m_targets.emplace_back().createArrow(m_componentLayer2, bubble);
            bubble->setOnClick(
                [this, index = m_targets.size() - 1](Node* node, KZTouchEvent*) { pop(node, m_targets[index]); });
        }
    }
    // Nothing to refresh, because pop clears needsTip itself.
    void beforeTipRefresh() override {}

private:
    // Takes the bubble out of the game and starts the wait for help afresh. The mark is released
    // as well as hidden, since otherwise it would stay on the bubble that has just gone. When no
    // target needs a tip any more, the step ends after half a second.
    void pop(Node* bubble, TipArrow& target) {
        bubble->removeFromParent();
        target.needsTip = false;
        endTip();
        releaseMarkArrow();
        m_timer->restart();
        if (std::ranges::none_of(m_targets, &TipArrow::needsTip)) {
            MFDelay::callback(this, 0.5f, [this] { stepExit(true); });
        }
    }

    TimerComponent* m_timer = nullptr;
    std::vector<TipArrow> m_targets;
};

// Refuses to initialise, so the scene has to pass over it to the next step.
class BrokenStep : public PopStep {
public:
    bool init(BubbleScene*, int) override { return false; }
};

/// Ends by the Next button, but only the second time round.
class ChooseStep : public GameStepBase<BubbleScene> {
public:
    void stepEnterInit() override { ++m_visits; }
    // Leaving with false does not finish the step but has it entered again, which raises the visit
    // count. The second press then leaves with true.
    void nextCallback() override { stepExit(m_visits == 2); }
    void beforeTipRefresh() override {}

private:
    int m_visits = 0;
};

bool BubbleScene::init() {
    if (!PBase::init()) {
        return false;
    }
    // The layout has to be loaded first, because the component layers are set up from it. Their
    // z-orders build on 100, which puts the third at 103. Steps are numbered from 1 in the order
    // they are added.
    initSceneJson("game/json/steps.json");
    initBaseComponent(getSceneLayout(), 100);
    createFinger();
    addStep<PopStep>(this);
    addStep<BrokenStep>(this);
    addStep<ChooseStep>(this);
    return true;
}

using Steps = FrameworkTest;

TEST_F(Steps, ASceneIsPlayedFromItsFirstStepThroughTheFinishDialog) {
    BubbleScene* game = addToScene(createWithInit<BubbleScene>());
    EXPECT_EQ(game->getComponentLayer3()->getLocalZOrder(), 103);
    // Next has no effect before the intro has finished; the game must still begin at step 1.
    game->nextCallback();
    game->gameIntroFinish();
    ASSERT_EQ(game->getCurrentStepTag(), 1);

    const auto* popStep = static_cast<PopStep*>(game->getCurrentStep());
    advance(3.f);
    // The tap comes after three idle seconds and restarts the count, so the arrow is still absent
    // 3.9 seconds later and there at 4.2.
    tap(game->getSceneLayout()->getSubNode("pos_1"));
    advance(3.9f);
    EXPECT_EQ(popStep->getMarkArrow(), nullptr);
    advance(0.3f);
    ASSERT_NE(popStep->getMarkArrow(), nullptr);
    EXPECT_TRUE(popStep->getMarkArrow()->isVisibleInTree());
    EXPECT_EQ(popStep->getMarkArrow()->getParent()->getPosition(), Vec2(800, 300));

    tap(game->getSceneLayout()->getSubNode("pos_2"));
    advance(0.5f);
    ASSERT_EQ(game->getCurrentStepTag(), 3) << "the step that failed to initialise is skipped";
    game->nextCallback();
    EXPECT_FALSE(game->getCurrentStep()->getStepFinish());
    game->nextCallback();

    // The dialog is up by now and its pet is visible, but the finish is reported only when the
    // celebration is over.
    advance(2.5f);
    EXPECT_EQ(game->finishes, 0);
    EXPECT_EQ(pixelAt(game->getVisibleRect().centre()), (Color4{0, 255, 0, 255})) << "the pet, in the dialog";
    advance(5.f);
    EXPECT_EQ(game->finishes, 1);
}

TEST_F(Steps, ATimerContinuesAfterAStopAndRefusesOnceItHasRunOut) {
    EXPECT_EQ(TimerComponent::create(1.f, nullptr), nullptr);
    TimerComponent* timer = TimerComponent::create(1.f, scene());
    int timeUps = 0;
    timer->setTimeUpCallBack([&](Node*) { ++timeUps; });

    timer->start();
    advance(0.6f);
    // Stopping with false keeps the 0.6 seconds already counted. The pause of two seconds adds
    // nothing, and another 0.5 passes the limit of one second.
    timer->stop(false);
    advance(2.f);
    EXPECT_TRUE(timer->start());
    advance(0.5f);
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(timer->isRunTime());

    // Added time does not revive a timer that has run out. Only stopping it with true resets it so
    // that it can start again.
    timer->addRemainTime(5.f);
    EXPECT_FALSE(timer->start());
    timer->stop(true);
    EXPECT_TRUE(timer->start());
}

TEST_F(Steps, APopUpShowsOneLayoutAtATimeAndClosesByItsButtonOrTheBackKey) {
    // Makes the inherited layout and tag accessible to the test.
    struct Owner : PopDialogComponent {
        using PopDialogComponent::m_dialogLayout;
        using PopDialogComponent::m_dialogTag;
    } owner;
    const auto open = [&](const char* file, int tag) {
        owner.newPopDialog(file, scene(), tag, 150, RNModalDialogAnimationTypeEx::Grow);
        advance(1.5f);
    };
    // A layout that cannot be loaded leaves the place free, so tag 2 opens. Tag 3 is then refused
    // because 2 is still showing.
    open("game/json/none.json", 1);
    open("game/json/steps.json", 2);
    open("game/json/steps.json", 3);
    ASSERT_EQ(owner.m_dialogTag, 2);

    owner.initBtnClose("pos_1");
    // The same tap is tried twice: with the button disabled the dialog stays, with it enabled the
    // dialog closes.
    for (const bool enabled : {false, true}) {
        owner.enableBtnClose(enabled, "pos_1");
        tap(owner.m_dialogLayout->getSubNode("pos_1"));
        advance(1.f);
        ASSERT_EQ(owner.isSafeDialog(), !enabled);
    }

    // Opening again shows that the first closing freed the place; tag 0 afterwards means that no
    // dialog is open.
    open("game/json/steps.json", 4);
    pressBack();
    advance(1.f);
    EXPECT_EQ(owner.m_dialogTag, 0);
}

TEST_F(Steps, ACanvasLiesOnItsSlotAndMapsPointsFromItsTopLeft) {
    struct Target {
        std::string slotName;
        KZCanvas* canvas = nullptr;
    };
    KZSkeletonAnimation* pet = addToScene(KZSkeletonAnimation::createWithFile("game/skeleton/animal/animal01"));
    pet->setPosition(100, 100);
    // The second target has no canvas. Positioning must pass over it, and converting a point for
    // it gives the zero vector.
    const std::vector<Target> targets{{"body", addToScene(GameCommonFunc::createCanvas({80, 40}, 1.f))}, {"body"}};
    advanceFrames();

    GameCommonFunc::changeCanvasPosition(targets, pet);
    // The canvas of 80 by 40 reaches from {90, 140} at its top left to {170, 100} at its bottom
    // right. Points come back as fractions of that size, with y growing downwards.
    EXPECT_TRUE(isNear(GameCommonFunc::convertToPixel(targets[0], {90, 140}), {0, 0}));
    EXPECT_TRUE(isNear(GameCommonFunc::convertToPixel(targets[0], {170, 100}), {1, 1}));
    EXPECT_EQ(GameCommonFunc::convertToPixel(targets[1], {170, 100}), Vec2());
}

TEST(PixelRows, MayBeFreedTwice) {
    struct {
        std::vector<std::vector<char>> rows{{1}, {0}};
        std::vector<std::vector<char>> backupRows = rows;
    } pixel;
    GameCommonFunc::deleteClonePixelArray(pixel);
    GameCommonFunc::deleteClonePixelArray(pixel);
    // A capacity of 0 shows that the memory was given back and not just the elements cleared.
    EXPECT_EQ(pixel.rows.capacity() + pixel.backupRows.capacity(), 0u);
}

class PhaseScene : public GYPBaseExtension {
    GameNumber getGameNumber() const override { return GameNumber::Mud; }
};

TEST_F(Steps, APhaseSceneShowsOneFingerAndTakesItsHintsAway) {
    PhaseScene* game = addToScene(autoreleased<PhaseScene>());
    KZSprite* square = addSquare({300, 300});
    // The second call replaces the first finger. The squares belong to the test scene, so the
    // game's children are its hints alone.
    game->showTipFinger(addSquare({}));
    game->showTipFinger(square);
    advance(0.5f);
    ASSERT_EQ(game->getChildrenCount(), 1);
    // The square's position plus 30 to the right and 35 down.
    EXPECT_EQ(game->getChildren()[0]->getPosition(), Vec2(330, 265));

    game->showTipArrow(square);
    game->showTipArrow(Vec2{5, 5});
    game->playShakeTip(square);
    advance(1.5f);
    EXPECT_NEAR(square->getRotation(), -15, 0.01f);

    game->hideTipFinger();
    game->hideTipArrows();
    // The shake has already been cut off in mid-turn here, and stopShakeTip must still bring the
    // rotation back to 0.
    square->stopAllActions();
    game->stopShakeTip(square);
    advance(0.2f);
    EXPECT_EQ(game->getChildrenCount(), 0);
    EXPECT_EQ(square->getRotation(), 0);
}

TEST_F(Steps, OnlyPaintedPixelsOfAnImageCount) {
    // The two pixels of the top row are painted.
    EXPECT_EQ(GYPBaseExtension::getImagePixelNum(*Image::load("top_row.png")), 2);

    KZSprite* sprite = KZSprite::create("top_row.png");
    EXPECT_TRUE(GYPBaseExtension::isTouchRealSprite(sprite, {1.5f, 1.5f}));
    // The image is 2 by 2. {0, 0} falls in the empty lower row, 2 is already past the last pixel
    // either way, and -0.5 must not be rounded to column 0.
    for (const Vec2 miss : {Vec2{0, 0}, {-0.5f, 1}, {2, 1}, {1, 2}}) {
        EXPECT_FALSE(GYPBaseExtension::isTouchRealSprite(sprite, miss));
    }
    sprite->setSpriteFileName("none.png");
    EXPECT_FALSE(GYPBaseExtension::isTouchRealSprite(sprite, {1, 1}));
}

} // namespace
} // namespace ravok
