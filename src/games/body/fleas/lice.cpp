/*
 * Makes the fleas and moves them. A flea is created at scale 0 and has to be put in a parent
 * before `runAsLine`, which lets it grow, hop and then either shrink away or stop halfway, with a
 * callback for each. `hit` serves the moment of a catch and copies the flea's place and size to a
 * still picture.
 */
#include "games/body/fleas/lice.h"

#include "framework/nodes/mf_actions.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kKinds = 2;
constexpr float kFullScale = 0.5f;
// Growing from 0 to 0.5 in 0.2 seconds, a flea can be caught after 0.12 seconds.
constexpr float kSmallestTouchableScale = 0.3f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShortestRunSeconds = 2.f;
constexpr float kLongestRunSeconds = 4.f;

} // namespace

Lice* Lice::create() {
    const int fileIndex = 1 + KZUtils::randomInt(kKinds);
    return createWithFile(fileIndex, strFormat("game/skeleton/p007/flea/flea%02d", fileIndex));
}

Lice* Lice::createWithFile(int fileIndex, const std::string& base) {
    return createWithData(fileIndex,
                          KZSkeletonDataCache::getInstance()->addSkeletonData(base + ".json", base + ".atlas"));
}

Lice* Lice::createWithData(int fileIndex, KZSkeletonData* data) {
    if (!data || !data->attachTextures()) {
        return nullptr;
    }
    Lice* flea = autoreleased<Lice>(*data, fileIndex);
    flea->setScale(0.f);
    flea->setCompleteListener([flea](int, int) { flea->onAnimationComplete(); });
    // Started by hand once; after that each finished jump starts the next.
    flea->onAnimationComplete();
    return flea;
}

void Lice::onAnimationComplete() {
    playAnimation("aniJump");
}

bool Lice::canTouch() const {
    return getScaleX() >= kSmallestTouchableScale;
}

std::string Lice::getActionLineFile() const {
    return strFormat("game/P007_flea/line/%02d.plist", m_line);
}

std::string Lice::getHitFile() const {
    return strFormat("game/P007_flea/flea_beTouch%02d.png", m_fileIndex);
}

float Lice::getLineActionTime() {
    return Random::range(kShortestRunSeconds, kLongestRunSeconds);
}

bool Lice::runAsLine(int passage, int line, bool stopHalfway, float fraction) {
    m_passage = passage;
    m_line = line;
    const float seconds = getLineActionTime();
    // How far the parent's space is shifted from the world, which is why the flea needs its parent
    // by now.
    const Vec2 offset = getPositionWorld() - getPosition();
    Vec2 start;
    const auto readCurves = [&](float segmentSeconds) {
        return MFRead::readBezierLine(getActionLineFile(), segmentSeconds, offset, false, start);
    };

    // How long a segment may take is only known once they have been counted.
    const auto curves = readCurves(seconds);
    if (curves.empty()) {
        return false;
    }
    const int segments = std::max(static_cast<int>(curves.front().size()) - 1, 1);
    // Read again, now with the time shared out: a run of 4 seconds whose list has 6 entries counts
    // 5 segments, each of 0.8 seconds. The floor of 1 keeps a list of one entry from dividing by
    // zero.
    Action* run = sequence(readCurves(seconds / static_cast<float>(segments)).front());

    setPosition(start);
    Action* grow = scaleTo(kGrowSeconds, kFullScale);
    if (stopHalfway) {
        // The delay runs beside the path, not after it, and is what cuts it short: half of a
        // 3-second run is 1.5 seconds. `lineActionFinish` is not attached here, so a stopped flea
        // does not remove itself.
        runAction(
            sequence(grow, spawn(run, sequence(delay(seconds * fraction), call([this] { stopActionFinish(); })))));
    } else {
        runAction(sequence(grow, run, call([this] { lineActionFinish(); })));
    }
    return true;
}

void Lice::lineActionFinish() {
    stopAllActions();
    runAction(sequence(scaleTo(kGrowSeconds, 0.f), call([this] {
                           if (m_onMoveEnd) {
                               m_onMoveEnd(this);
                           }
                       }),
                       removeSelf()));
}

void Lice::stopActionFinish() {
    stopAllActions();
    if (m_onMoveStop) {
        m_onMoveStop(this);
    }
}

KZSprite* Lice::hit() {
    KZSprite* image = getParent() ? KZSprite::create(getHitFile()) : nullptr;
    if (image) {
        getParent()->addChild(image, getLocalZOrder());
        image->setScale(getScaleX());
        image->setPosition(getPosition());
    }
    return image;
}

} // namespace ravok
