/*
 * Runs the close-up hunt as a chain of callbacks. `stepEnter` swaps the view behind a black layer,
 * the bar comes in, and `teachInit` either gives the lesson or goes straight to `gameBeginInit`,
 * whose timer releases fleas. A catch is counted at two moments: `m_hits` rises at the touch and
 * governs pace and places, while `m_score` rises when the picture reaches the bar and decides the
 * end. A passage and line taken in `releaseFlea` come back through `liceMoveEnd`, whether the flea
 * escapes or is caught.
 */
#include "games/body/fleas/catch_game.h"

#include <algorithm>
#include <array>

#include "framework/nodes/mf_actions.h"
#include "framework/nodes/mf_create.h"
#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_particle.h"
#include "games/body/fleas/lice.h"
#include "games/body/fleas/p007_sound.h"
#include "games/body/fleas/spotlight.h"
#include "platform/action/actions.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/scene/color_layer.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kCoatPieces = 4;
constexpr float kDarkSeconds = 0.3f;
constexpr const char* kSpawnTimer = "updateShowLice";
/// A catch brings the next flea this much sooner.
constexpr float kCatchBonusSeconds = 0.5f;
constexpr float kHalfway = 0.5f;
constexpr float kCelebrationSeconds = 0.5f;

/// The wait between two fleas while at least so many are still needed.
struct Pace {
    int leastNeeded;
    float shortestSeconds;
    float longestSeconds;
};
/// The last few come quickly, so that the end does not drag.
constexpr std::array<Pace, 3> kPaces{{{7, 0.8f, 1.4f}, {4, 0.4f, 0.7f}, {0, 0.f, 0.3f}}};

/// Only the first hunt of a run teaches how to catch.
bool s_needsTeaching = true;
const ProcessState::Reset s_reset([] { s_needsTeaching = true; });

} // namespace

bool Game02_07::init(BodyGame* scene, int tag) {
    if (!BodyStep::init(scene, tag) || !initBar() || !initCoat()) {
        return false;
    }
    const Rect screen{m_layout->convertToNodeSpace(m_visibleOrigin), m_visibleSize};
    m_maskLayer = MFCreate::layerColor_by_rect(m_layout, screen, scene->zAboveLayout(), {0, 0, 0, 255});
    m_maskLayer->setVisible(false);
    return true;
}

bool Game02_07::initCoat() {
    m_coat = m_layout->getSubNode("bgLayer02");
    m_liceLayer = MFGet::node("liceLayer", m_coat);
    if (!m_liceLayer) {
        return false;
    }
    m_coat->setVisible(false);
    const int pet = GameUtil::getInstance()->getGamePetTag();
    for (int piece = 1; piece <= kCoatPieces; ++piece) {
        KZSprite* sprite = MFGet::kz_sprite(strFormat("bg_%02d", piece), m_coat);
        if (!sprite) {
            return false;
        }
        // Pet 3 and piece 2 put pet03/02.png on the sprite bg_02.
        sprite->loadSpriteTexture(strFormat("game/P007_flea/bg/pet%02d/%02d.png", pet, piece), false, true);
    }
    return true;
}

// Into the close-up

void Game02_07::stepEnterInit() {
    m_componentLayer3->setLocalZOrder(m_scene->zAboveLayout());
}

void Game02_07::stepEnter() {
    BodyStep::stepEnter();
    hideAds();

    const auto showCloseUp = [this] {
        m_coat->setVisible(true);
        m_barLayer->setVisible(true);
    };
    const float fadeSeconds = GameUtil::getInstance()->m_fadeTime;
    m_maskLayer->setVisible(true);
    m_maskLayer->setOpacity(0);
    // The coat and the bar are switched on while the mask is fully black, 0.3 seconds after the
    // music and the banner have changed, so the jump is not seen. The bar's entrance starts when
    // the mask has cleared, and leads on to the lesson.
    m_maskLayer->runAction(sequence(fadeIn(fadeSeconds), call([this] { switchMusicAndBanner(); }), delay(kDarkSeconds),
                                    call(showCloseUp), fadeOut(fadeSeconds), call([this] { bringBarIn(); }), hide()));
}

void Game02_07::switchMusicAndBanner() {
    KZUtils::stopBackgroundMusic();
    Common::sound.playBackgroundMusic("BGM:BGM4");
    showAds(false); // The score bar needs the top of the screen.
}

// The lesson

void Game02_07::teachInit() {
    // The exchange spends the lesson at the first attempt, even if the spotlight or the flea
    // cannot be made; the hunt then simply begins. `m_spotlight` is set only once a flea is
    // running, as `isTeaching` goes by it.
    if (std::exchange(s_needsTeaching, false)) {
        auto* spotlight = createWithInit<Spotlight>(Rect{m_layout->convertToNodeSpace(m_visibleOrigin), m_visibleSize});
        if (Lice* flea = spotlight ? releaseFlea(1, 1, true) : nullptr) {
            m_spotlight = spotlight;
            m_layout->addChild(m_spotlight, m_scene->zAboveLayout());
            m_componentLayer3->setLocalZOrder(m_scene->zAboveLayout());
            // Not to be touched until the light has closed in on it. The lesson's own touch
            // handler makes the catch end in `teachEnd`, which starts the real hunt.
            flea->setEnabled(false, true);
            flea->setOnTouchAble([this, flea](Node*, KZTouchEvent*) { return onTeachLiceTouchAble(flea); });
            flea->setMoveStopCallBack([this](Lice* stopped) { teachLiceMoveUpEnd(stopped); });
            return;
        }
    }
    gameBeginInit();
}

void Game02_07::teachLiceMoveUpEnd(Lice* flea) {
    m_spotlight->focusOn(flea->getPositionWorld(), [flea] { flea->setEnabled(true, true); });
}

bool Game02_07::onTeachLiceTouchAble(Lice* flea) {
    m_spotlight->dismiss();
    catchFlea(flea, [this, flea] { teachEnd(flea); });
    return true;
}

void Game02_07::teachEnd(Lice* flea) {
    cloneLiceMoveEnd(flea);
    std::exchange(m_spotlight, nullptr)->removeFromParent();
    gameBeginInit();
}

// The fleas

void Game02_07::gameBeginInit() {
    schedule(kSpawnTimer, 0.f, [this](float dt) { updateShowLice(dt); });
}

void Game02_07::updateShowLice(float dt) {
    m_nextFleaSeconds -= dt;
    int passage = 0;
    int line = 0;
    // With no place free the wait keeps running below zero, so a flea comes on the first tick
    // after one is freed.
    if (m_nextFleaSeconds <= 0.f && m_places.getPassageAndLine(passage, line)) {
        releaseFlea(passage, line, false);
        m_nextFleaSeconds = randomNextTime();
    }
}

float Game02_07::randomNextTime() const {
    const int needed = getNeedHitLiceNumber();
    // The rows are tried from the top: 9 still needed gives 0.8 to 1.4 seconds, 5 gives 0.4 to
    // 0.7, and 2 gives at most 0.3. The row for 0 always matches, since `addHitTimes` keeps the
    // count from going negative.
    const Pace& pace = *std::ranges::find_if(kPaces, [needed](const Pace& each) { return needed >= each.leastNeeded; });
    return Random::range(pace.shortestSeconds, pace.longestSeconds);
}

/// Null, leaving the passage and the line free, when the flea or its path cannot be loaded.
Lice* Game02_07::releaseFlea(int passage, int line, bool stopHalfway) {
    Lice* flea = Lice::create();
    if (!flea) {
        return nullptr;
    }
    // The flea must be in its parent before it runs, because `runAsLine` works out the path from
    // its world position.
    m_liceLayer->addChild(flea);
    if (!flea->runAsLine(passage, line, stopHalfway, kHalfway)) {
        flea->removeFromParent();
        return nullptr;
    }
    m_places.setPassageAndLineUsed(passage, line);
    flea->setMoveEndCallBack([this](Lice* escaped) { liceMoveEnd(escaped); });

    // It is caught as a finger lands, by any number of fingers at once, and cannot be dragged.
    flea->noClickMoveEffect();
    flea->setTouchOneNodeOnce(false);
    flea->setMoveAble(true);
    flea->setHorizontalMove(false);
    flea->setVerticalMove(false);
    flea->setOnTouchAble([this, flea](Node*, KZTouchEvent*) { return onLiceTouchAble(flea); });
    return flea;
}

void Game02_07::liceMoveEnd(const Lice* flea) {
    m_places.releasePassageAndLine(flea->getPassage(), flea->getLine(), getNeedHitLiceNumber());
}

bool Game02_07::onLiceTouchAble(Lice* flea) {
    if (!flea->canTouch()) {
        return false;
    }
    catchFlea(flea, [this, flea] { cloneLiceMoveEnd(flea); });
    return true;
}

void Game02_07::catchFlea(Lice* flea, std::function<void()> onAtBar) {
    // Counted before the place is released, since `liceMoveEnd` passes on how many are still
    // needed. At the 15th catch that is 5, fewer than the 6 open passages, so one closes.
    addHitTimes(1);
    liceMoveEnd(flea);
    MFParticle::add_WPos("particles/beTouch.plist", m_componentLayer3, 0, flea->getPositionWorld());
    sound().playSound(P007Sound::kFleaTapped);
    sound().playSound(P007Sound::kFleaCaught);
    // Stopping the run also keeps its end from calling `liceMoveEnd` a second time. The flea
    // itself stays hidden in its parent: `hit` needs that parent, and `onAtBar` removes the flea.
    flea->stopAllActions();
    flea->setEnabled(false, true);
    flea->setVisible(false);
    flyToBar(flea->hit(), std::move(onAtBar));
}

void Game02_07::cloneLiceMoveEnd(Lice* flea) {
    flea->removeFromParent();
    addScoreNumber(1);
}

void Game02_07::addHitTimes(int count) {
    m_hits = std::min(m_hits + count, kHitsNeeded);
    m_nextFleaSeconds -= kCatchBonusSeconds;
}

void Game02_07::gameEnd() {
    unschedule(kSpawnTimer);
    m_scene->addCelebrationParticle(GameUtil::getInstance()->m_particleCompleteStep);
    MFDelay::callback(this, kCelebrationSeconds, [this] { stepExit(true); });
}

} // namespace ravok
