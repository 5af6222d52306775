// The flea hunt's score bar.

#include "games/body/fleas/catch_game.h"

#include "framework/nodes/mf_create.h"
#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "games/body/fleas/p007_sound.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "platform/scene/label.h"
#include "platform/scene/progress_timer.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr const char* kProgressTimer = "updateProgress";
// One flea takes half a second to fill in, and the whole bar ten.
constexpr float kScorePerSecond = 2.f;

constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightEndScale = 0.3f;
constexpr float kFlightTurnDegrees = 360.f;
constexpr float kLandingSeconds = 0.1f;
constexpr int kFlightAboveLabelZ = 10;

} // namespace

bool Game02_07::initBar() {
    m_barLayer = m_layout->getSubLayer("barLayer");
    m_scoreLabel = MFGet::label("percent", m_barLayer);
    m_barSprite = MFGet::kz_sprite("bar", m_barLayer);
    if (!m_scoreLabel || !m_barSprite) {
        return false;
    }
    m_barLayer->setVisible(false);
    m_scoreLabel->setString(getProgressLabelWords());
    m_progressBar = MFCreate::progressBar_by_sprite(m_barSprite);
    return true;
}

void Game02_07::bringBarIn() {
    const Vec2 bannerRoom{0.f, m_scene->getTopLayerPosDistanceSavePos().y};
    const auto onBarIn = [this, bannerRoom] {
        // The entrance has carried the bar to its place with the banner's room added. Taking the
        // room off again leaves the bare place, to which `updateProgressLayer` adds the current
        // room every frame; left in, it would count twice.
        m_barLayer->setSavedPosition(m_barLayer->getPosition() - bannerRoom);
        schedule("updateProgressLayer", 0.f, [this](float) { updateProgressLayer(); });
        teachInit();
    };
    m_scene->playTimeline("barIn", onBarIn, bannerRoom);
}

/// The bar makes room for a banner just as the buttons beside it do.
void Game02_07::updateProgressLayer() {
    m_barLayer->setPositionY(m_barLayer->getSavedPosition().y + m_scene->getTopLayerPosDistanceSavePos().y);
}

void Game02_07::flyToBar(Node* image, std::function<void()> onArrived) {
    if (!image) {
        // The catch counts all the same.
        runAction(call(std::move(onArrived)));
        return;
    }
    // `moveTo` works in the parent's space, so the picture must change parents before the goal is
    // worked out.
    MFNode::change_parent_without_move(image, m_barLayer);
    image->setLocalZOrder(m_scoreLabel->getLocalZOrder() + kFlightAboveLabelZ);
    // The 1 stands for this flea, which `m_score` does not yet include: with 4 in the bar it aims
    // at 5/20, a quarter of the way along. Fleas in flight together can aim at the same spot.
    const Vec2 goal = MFNode::world_to_node(image, getProgreeBarPerCurrentWPos(1));
    const auto sparkle = [this](Node* landed) {
        MFParticle::add_by_node("particles/bar_add.plist", m_componentLayer3, landed, 1);
    };
    image->runAction(sequence(spawn(moveTo(kFlightSeconds, goal), scaleTo(kFlightSeconds, kFlightEndScale),
                                    rotateBy(kFlightSeconds, kFlightTurnDegrees)),
                              fadeOut(kLandingSeconds), callWithNode(sparkle), call(std::move(onArrived)),
                              removeSelf()));
}

Vec2 Game02_07::getProgreeBarPerCurrentWPos(int extraScore) const {
    const float share = static_cast<float>(std::min(m_score + extraScore, kHitsNeeded)) / kHitsNeeded;
    return MFNode::world_pos_by_percentage(m_barSprite, share, 0.5f);
}

std::string Game02_07::getProgressLabelWords() const {
    return strFormat("%d/%d", m_score, kHitsNeeded);
}

void Game02_07::addScoreNumber(int count) {
    // Once the score is full nothing restarts the timer, and so `gameEnd` is not reached twice.
    if (m_score == kHitsNeeded) {
        return;
    }
    m_score = std::min(m_score + count, kHitsNeeded);
    m_scoreLabel->setString(getProgressLabelWords());
    // `updateProgress` takes its timer off when it has caught up, so each arrival sets it going
    // again.
    schedule(kProgressTimer, 0.f, [this](float dt) { updateProgress(dt); });
}

void Game02_07::updateProgress(float dt) {
    const auto score = static_cast<float>(m_score);
    // With 5 fleas arrived and 4.5 shown, a frame of 0.1 seconds gives 4.7 and a bar at 23.5
    // percent. The cap at the true score lets the comparison below come true exactly.
    m_shownScore = std::min(m_shownScore + kScorePerSecond * dt, score);
    m_progressBar->setPercentage(100.f * m_shownScore / kHitsNeeded);
    sound().playSoundIfNotPlay(P007Sound::kBarFilling);
    if (m_shownScore >= score) {
        unschedule(kProgressTimer);
        // The hunt ends when the bar is seen to be full, not at the last catch.
        if (m_score == kHitsNeeded) {
            gameEnd();
        }
    }
}

} // namespace ravok
