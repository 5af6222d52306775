/*
 * Moves a dress-up panel between its rolled-up and its let-down state. `init` collects the nodes
 * and saves the lower rod's place in the layout, which is where `unroll` lets it down to; the
 * opposite goal is worked out by `rolledUpPosition`. Both directions go through `roll`, which
 * keeps refitting the roll layer's clip area to the gap between the two buttons while the rod
 * moves. The callback given to `roll` comes last, after the clip has settled.
 */
#include "salon/dress/roll_panel.h"

#include "framework/nodes/mf_get.h"
#include "platform/action/actions.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kRollSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr const char* kClipJob = "changeShowRect";

bool onTouchAbleScale(KZSprite& button, float factor) {
    button.stopAllActions();
    // Measured from the saved scale, not the current one, so quick presses do not add up: 0.8 with
    // a factor of 1.2 goes to 0.96 however often it is pressed.
    button.runAction(scaleTo(kPressSeconds, button.getSavedScale() * factor));
    return true;
}

void onTouchEndScale(KZSprite& button) {
    button.stopAllActions();
    button.restoreSavedScale(kPressSeconds);
}

} // namespace

void RollPanel::makeButton(KZSprite* sprite, float factor, std::function<void()> onClick) {
    sprite->saveCurrentProperties();
    sprite->noClickMoveEffect();
    sprite->setOnClick([onClick = std::move(onClick)](Node*, KZTouchEvent*) { onClick(); });
    sprite->setOnTouchAble([sprite, factor](Node*, KZTouchEvent*) { return onTouchAbleScale(*sprite, factor); });
    sprite->setOnTouchEnded([sprite](Node*, KZTouchEvent*) { onTouchEndScale(*sprite); });
}

bool RollPanel::init(const KZLayerJson* layout, const std::string& panelName, float lastSpace) {
    m_panel = layout->getSubLayer(panelName);
    m_rollLayer = MFGet::kz_layer("rollLayer", m_panel);
    m_bar = dynamic_cast<KZScrollLayer*>(MFGet::node("typebar", m_rollLayer));
    m_takeOffButton = MFGet::kz_sprite("type", m_panel);
    m_panelBottom = MFGet::kz_sprite("back_down", m_panel);
    m_clearButton = MFGet::kz_sprite("button_back", m_panelBottom);
    if (!m_bar || !m_takeOffButton || !m_clearButton) {
        return false;
    }
    for (const KZScrollItem* entry : m_bar->getItems()) {
        KZSprite* icon = MFGet::kz_sprite("icon", entry->getContentNode());
        if (!icon) {
            return false;
        }
        m_icons.push_back(icon);
    }

    m_panel->setVisible(false);
    // Must happen before the first `unroll` moves the rod, because that method reads its goal from
    // here.
    m_panelBottom->saveCurrentProperties();
    m_bar->setFirstPageLoaded(true);
    m_bar->setScrollFirstLastSpace(0.f, lastSpace);
    // The roll layer does the clipping, so that the items slide away under the rods.
    m_bar->setClipEnabled(false);
    return true;
}

void RollPanel::unroll(Vec2 world, std::function<void()> onOpen) {
    m_panel->setPositionWorld(world);
    m_panel->setVisible(true);
    m_panelBottom->setPosition(rolledUpPosition());
    // Starting from the far end shows the child that there are more items than fit.
    m_bar->setPositionY(m_bar->getMaxPosition());
    roll(m_panelBottom->getSavedPosition(), [this, onOpen = std::move(onOpen)] {
        m_bar->runAction(sequence(easeSineOut(moveTo(kSlideSeconds, m_bar->getFirstPagePosition())), call(onOpen)));
    });
}

void RollPanel::rollUp(std::function<void()> onClosed) {
    // Ends a slide still under way from `unroll`, and with it the `onOpen` call queued behind it.
    m_bar->stopAllActions();
    roll(rolledUpPosition(), [this, onClosed = std::move(onClosed)] {
        m_panel->setVisible(false);
        onClosed();
    });
}

Vec2 RollPanel::rolledUpPosition() const {
    // The clear button rides on the rod, so its height above the rod stays the same. With the
    // button at 30 and the rod at 10 that is 20; under a take-off button at 300 the rod goes to
    // 280, which brings the clear button to 300.
    const float clearAboveRod = m_clearButton->getPositionInNode(m_panel).y - m_panelBottom->getPositionY();
    return m_takeOffButton->getPosition() - Vec2{0.f, clearAboveRod};
}

void RollPanel::roll(Vec2 to, std::function<void()> onEnd) {
    startChangeShowRect();
    // This also drops the calls queued behind an unfinished roll, so the callback of a roll that
    // is cut short does not run.
    m_panelBottom->stopAllActions();
    m_panelBottom->runAction(sequence(moveTo(kRollSeconds, to), call([this] { stopChangeShowRect(); }), call(onEnd)));
}

void RollPanel::startChangeShowRect() {
    changeShowRect();
    m_rollLayer->schedule(kClipJob, 0.f, [this](float) { changeShowRect(); });
}

void RollPanel::stopChangeShowRect() {
    m_rollLayer->unschedule(kClipJob);
    // Once more after the job is gone, so that the clip fits the rod's final place even if the job
    // last ran before the final move.
    changeShowRect();
}

void RollPanel::changeShowRect() {
    const Size size = m_rollLayer->getContentSize();
    const float height = m_takeOffButton->getPositionWorld().y - m_clearButton->getPositionWorld().y;
    // The area hangs from the layer's top edge: in a layer 400 high with the buttons 150 apart, it
    // starts at 250 and reaches up to 400.
    m_rollLayer->setClipArea({{0.f, size.height - height}, {size.width, height}}, false);
}

} // namespace ravok
