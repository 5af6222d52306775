/*
 * Runs a button's title, its idle loop and its reactions to touch. Entering the scene records the
 * rest scale and starts the idle loop; the scale animations aim at multiples of that saved scale.
 * A press goes from doEventTouchAble to squash, drag steps switch between squash and springBack
 * through m_pressed, and a release while pressed bounces back and restarts the idle loop. Each
 * kind of animation has its own tag, by which the others stop or detect it.
 */
#include "toolkit/sprites/kz_button.h"

#include <array>
#include <cmath>

#include "platform/action/actions.h"
#include "platform/scene/label.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kClickBounceTag = 6387;
constexpr int kIdleTag = 6388;
constexpr int kJumpTag = 6389;
constexpr int kSquashTag = 6390;
constexpr int kSpringBackTag = 6391;

constexpr int kTitleZOrder = 1;
constexpr float kStepSeconds = 0.1f;
constexpr Vec2 kSquashFactor{1.1f, 0.8f};
constexpr float kIdleBouncePauseSeconds = 5.f;
constexpr float kIdleBreathSeconds = 1.f;
constexpr float kPulseFactor = 0.8f;
constexpr float kWobbleFactor = 0.95f;
constexpr Vec2 kHop{0.f, 5.f};
constexpr float kHopSeconds = 0.3f;
constexpr int kHopsInARow = 3;
constexpr float kHopPauseSeconds = 3.f;

/// One swell of a bounce: up to `factor` times the rest scale, and back.
struct Swell {
    float factor;
    float riseSeconds = kStepSeconds;
};
using Bounce = std::array<Swell, 3>;

constexpr Bounce kClickBounce{{{1.2f}, {1.15f}, {1.1f}}};
constexpr Bounce kSlideOffBounce{{{1.2f}, {1.12f}, {1.05f}}};
constexpr Bounce kReleaseBounce{{{1.2f, 0.07f}, {1.1f, 0.08f}, {1.05f, 0.09f}}};

// The targets are absolute, so the bounce ends at restScale from whatever scale it starts, even a
// half-finished squash. With restScale 2 the first click swell goes to 2.4 and back to 2.
Action* bounce(const Bounce& swells, float restScale) {
    std::vector<Action*> steps;
    for (const Swell& swell : swells) {
        steps.push_back(scaleTo(swell.riseSeconds, restScale * swell.factor));
        steps.push_back(scaleTo(kStepSeconds, restScale));
    }
    return sequence(steps);
}

} // namespace

KZButton* KZButton::create() {
    return createWithInit<KZButton>();
}

KZButton* KZButton::create(const std::string& file) {
    KZButton* button = create();
    return button->initWithFile(file) ? button : nullptr;
}

KZButton::KZButton() {
    keepContentSize(true);
}

// The label is made on first use and stays hidden until setTitle gives it text, so font and colour
// may come first. It is centred on the content size of that moment.
Label* KZButton::title() {
    if (!m_title) {
        m_title = Label::create();
        m_title->setVisible(false);
        m_title->setPosition(getContentSize().centre());
        getProtectedNode()->addChild(m_title, kTitleZOrder);
    }
    return m_title;
}

void KZButton::setTitle(const std::string& text) {
    title()->setString(text);
    m_title->setVisible(!text.empty());
}

void KZButton::setTitle(const std::string& text, const std::string& fontFile, float size, Color3 color) {
    if (m_title) {
        return;
    }
    setTitle(text);
    m_title->setFontFile(fontFile);
    m_title->setFontSize(size);
    m_title->setTextColor(Color4::from(color));
}

void KZButton::setTitleSystemFont(const std::string& text, const std::string& /*fontName*/, float size, Color3 color) {
    // The platform has one system font, which answers to every name.
    setTitle(text, {}, size, color);
}

void KZButton::setTitleFont(const std::string& fontFile) {
    title()->setFontFile(fontFile);
}

void KZButton::setTitleFontSize(float size) {
    // A font file gets whole sizes only, 24.7 becoming 24, while the system font keeps the
    // fraction. The choice depends on the font set so far, so set the font before the size.
    title()->setFontSize(title()->getFontFile().empty() ? size : std::trunc(size));
}

void KZButton::setTitleColor(Color3 color) {
    title()->setColor(color);
}

void KZButton::setClickAniType(ClickAniType type) {
    m_clickAniType = type;
    // Outside a running scene the type is only recorded; onEnterTransitionDidFinish passes it in
    // again.
    if (type == ClickAniType::Squash && isRunning()) {
        // The button never moves, but only drag steps tell it that the finger has slid off.
        setMoveAble(true);
    }
}

void KZButton::setNormalAniType(NormalAniType type) {
    m_normalAniType = type;
    if (isRunning()) {
        playNormalAni();
    }
}

void KZButton::onEnterTransitionDidFinish() {
    KZSpriteImageView::onEnterTransitionDidFinish();
    // Must come before playNormalAni, which builds its cycle from the saved scale.
    saveCurrentScale();
    playNormalAni();
    setClickAniType(m_clickAniType);
}

Action* KZButton::idleCycle() const {
    const float rest = getSavedScale();
    switch (m_normalAniType) {
    case NormalAniType::Bounce:
        return sequence(delay(kIdleBouncePauseSeconds), bounce(kClickBounce, rest));
    case NormalAniType::Pulse:
        return sequence(scaleTo(kIdleBreathSeconds, rest * kPulseFactor), scaleTo(kIdleBreathSeconds, rest));
    case NormalAniType::Wobble:
        // The axes take turns: at rest scale 1 it goes to 0.95 by 1, then to 1 by 0.95.
        return sequence(scaleTo(kIdleBreathSeconds, rest * kWobbleFactor, rest),
                        scaleTo(kIdleBreathSeconds, rest, rest * kWobbleFactor));
    default:
        return nullptr;
    }
}

void KZButton::playNormalAni() {
    // Stopped even when no cycle follows, so a change to None ends the old loop and repeated calls
    // do not stack loops.
    stopActionByTag(kIdleTag);
    if (Action* cycle = idleCycle()) {
        runAction(repeatForever(cycle), kIdleTag);
    }
}

void KZButton::playJumpAni() {
    stopActionByTag(kIdleTag);
    // The four moves add up to zero (+5, -5, -5, +5), so repeats do not drift. One hop takes 1.2
    // s, three take 3.6 s, and then comes the 3 s pause.
    Action* hop = sequence(moveBy(kHopSeconds, kHop), moveBy(kHopSeconds, -kHop), moveBy(kHopSeconds, -kHop),
                           moveBy(kHopSeconds, kHop));
    runAction(repeatForever(sequence(repeat(hop, kHopsInARow), delay(kHopPauseSeconds))), kJumpTag);
}

bool KZButton::playClickAniScale() {
    if (getActionByTag(kClickBounceTag)) {
        return false;
    }
    stopActionByTag(kIdleTag);
    stopActionByTag(kJumpTag);
    runAction(sequence(bounce(kClickBounce, getSavedScale()), call([this] { playNormalAni(); })), kClickBounceTag);
    return true;
}

void KZButton::squash() {
    m_pressed = true;
    // Both animations write the scale, so the spring back must not run on against the squash.
    stopActionByTag(kSpringBackTag);
    const Vec2 scale = kSquashFactor * getSavedScale();
    runAction(scaleTo(kStepSeconds, scale.x, scale.y), kSquashTag);
}

void KZButton::springBack(Action* bounce) {
    m_pressed = false;
    stopActionByTag(kSquashTag);
    stopActionByTag(kSpringBackTag);
    runAction(bounce, kSpringBackTag);
}

bool KZButton::doEventTouchAble(Node* node, KZTouchEvent* event) {
    // Asked first: a refused touch has no end that would undo the squash.
    const bool accepted = KZBase::doEventTouchAble(node, event);
    if (accepted && isTouching() && m_clickAniType == ClickAniType::Squash) {
        stopActionByTag(kIdleTag);
        squash();
    }
    return accepted;
}

bool KZButton::doEventWillMoveTo(Node* node, KZTouchEvent* event) {
    if (m_clickAniType != ClickAniType::Squash) {
        return KZBase::doEventWillMoveTo(node, event);
    }
    const bool fingerOnButton = containsTouchLocation(event->touch);
    // m_pressed limits this to the steps where the finger crosses the edge; otherwise each drag
    // step would restart the animation.
    if (fingerOnButton && !m_pressed) {
        squash();
    } else if (!fingerOnButton && m_pressed) {
        springBack(bounce(kSlideOffBounce, getSavedScale()));
    }
    // The base still handles the step, but its answer is dropped and false refuses the move.
    KZBase::doEventWillMoveTo(node, event);
    return false;
}

void KZButton::doEventClick(Node* node, KZTouchEvent* event) {
    // playClickAniScale also starts the bounce, and && keeps it from running for the other types.
    // A second click 0.3 s into the 0.6 s bounce gets no sound and no base handling.
    if (m_clickAniType == ClickAniType::Bounce && !playClickAniScale()) {
        return;
    }
    if (!m_clickSoundName.empty()) {
        KZUtils::playEffect(m_clickSoundName);
    }
    KZBase::doEventClick(node, event);
}

void KZButton::doEventTouchEnded(Node* node, KZTouchEvent* event) {
    if (m_pressed) {
        springBack(sequence(bounce(kReleaseBounce, getSavedScale()), call([this] { playNormalAni(); })));
    }
    KZBase::doEventTouchEnded(node, event);
}

} // namespace ravok
