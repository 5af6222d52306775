/*
 * Creates skeleton nodes from cached or privately loaded data and adds playback by name, reverse
 * play, event lookup, bounds and cloning to SkeletonNode. The factories converge on
 * createWithData(), which gives null unless the atlas textures can be attached. Playback direction
 * is the sign of the node's time scale, shared by all its tracks. Start notices record the last
 * animation begun on each track, apart from what is playing now.
 */
#include "toolkit/skeleton/kz_skeleton_animation.h"

#include <utility>

#include "platform/render/program.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_reader.h"
#include "toolkit/skeleton/kz_named_textures.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {
namespace {

// Reverse play starts just short of the end, where the animation would count as complete.
constexpr float kReverseStartMarginSeconds = 0.01f;

} // namespace

// The base "hero" stands for hero.json and hero.atlas.
KZSkeletonAnimation* KZSkeletonAnimation::createWithFile(const std::string& base, float scale) {
    return createWithFile(base + ".json", base + ".atlas", scale);
}

// The scale has no effect here, because the cache is asked by the two file names alone. The
// overload that takes an atlas does pass its scale to the loader.
KZSkeletonAnimation* KZSkeletonAnimation::createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float) {
    return createWithData(KZSkeletonDataCache::getInstance()->addSkeletonData(jsonFile, atlasFile));
}

// A missing atlas or a failed load gives null; the error text is not passed on.
KZSkeletonAnimation* KZSkeletonAnimation::createWithFile(const std::string& jsonFile, std::shared_ptr<Atlas> atlas,
                                                         float scale) {
    std::string error;
    KZSkeletonAnimation* node =
        atlas ? createWithData(loadSkeleton(jsonFile, std::move(atlas), scale, error)) : nullptr;
    if (node) {
        node->m_ownsSkeletonData = true;
    }
    return node;
}

// Bypasses the data cache. The file names are kept on the node so that its clones can carry them.
KZSkeletonAnimation* KZSkeletonAnimation::createWithOwnData(const std::string& jsonFile, const std::string& atlasFile,
                                                            float scale) {
    KZSkeletonAnimation* node = createWithFile(jsonFile, Atlas::load(atlasFile), scale);
    if (node) {
        node->m_skeletonDataFile = jsonFile;
        node->m_atlasFile = atlasFile;
    }
    return node;
}

KZSkeletonAnimation* KZSkeletonAnimation::createWithData(KZSkeletonData* data) {
    return data && data->attachTextures() ? autoreleased<KZSkeletonAnimation>(*data) : nullptr;
}

// Data without an atlas is accepted as it is. With one, its pages are resolved through
// KZNamedTextures, so registered textures take precedence over image files.
KZSkeletonAnimation* KZSkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    const bool complete = data && (!data->atlas || data->atlas->attachTextures(KZNamedTextures::loadPage));
    return complete ? autoreleased<KZSkeletonAnimation>(std::move(data)) : nullptr;
}

KZSkeletonAnimation::KZSkeletonAnimation(KZSkeletonData& data) : KZSkeletonAnimation(data.getSkeletonData()) {
    m_cachedData = &data;
}

// The base is constructed before the members, so the skeleton already exists when findBone()
// searches it.
KZSkeletonAnimation::KZSkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : KZNode(std::move(data)), m_rootBone(findBone("root")) {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

TrackEntry* KZSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    // Undoes an earlier reverse play while keeping the speed: -1 becomes 1, and 2 stays 2.
    setTimeScale(std::abs(getTimeScale()));
    return setAnimation(track, name, loop);
}

TrackEntry* KZSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track, float delaySeconds) {
    return queueAnimation(track, name, loop, delaySeconds);
}

TrackEntry* KZSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop) {
    // Held weakly because update() below can reach listeners that replace the animation. If the
    // entry is gone by then, the caller gets null instead of a dangling pointer.
    const WeakPtr<TrackEntry> entry = playAnimation(name, loop);
    if (entry) {
        // An animation of 2 seconds starts at 1.99 and runs towards 0.
        entry->setTime(entry->getAnimation().duration - kReverseStartMarginSeconds);
        // Must follow playAnimation(), which makes the scale positive. The node's earlier speed is
        // not kept.
        setTimeScale(-1.f);
        // Applies the end pose now, without waiting for the next frame.
        update(0.f);
    }
    return entry;
}

void KZSkeletonAnimation::resumeAnimation(TrackEntry* entry, float timeScale) {
    if (entry) {
        entry->setTimeScale(timeScale);
    }
}

void KZSkeletonAnimation::seekAnimation(TrackEntry* entry, float seconds) {
    if (entry) {
        entry->setTime(seconds);
    }
}

// Sets both directions of each pair, so three different names give six mixes. An animation gets no
// mix with itself.
void KZSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float seconds) {
    for (const std::string& from : names) {
        for (const std::string& to : names) {
            if (from != to) {
                setMix(from, to, seconds);
            }
        }
    }
}

// An empty track counts as completed, so waiting on a track that was never started ends at once.
bool KZSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return !entry || entry->hasReachedEnd();
}

bool KZSkeletonAnimation::isAnimationLoop(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry && entry->isLoop();
}

std::string KZSkeletonAnimation::getPlayingAnimationName(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry ? entry->getAnimation().name : std::string();
}

// The last animation started on the track, which is still reported after the track has emptied;
// getPlayingAnimationName() is then empty.
std::string KZSkeletonAnimation::getAnimationName(int track) const {
    const auto found = m_startedAnimations.find(track);
    return found == m_startedAnimations.end() ? std::string() : found->second;
}

const SkeletonAnimation* KZSkeletonAnimation::getAnimation(const std::string& name) const {
    return getSkeleton().data()->findAnimation(name);
}

// The result points into the skeleton data and is valid only as long as that data lives.
const std::string* KZSkeletonAnimation::getEvent(const std::string& name) const {
    const auto& names = getSkeleton().data()->eventNames;
    const auto found = names.find(name);
    return found == names.end() ? nullptr : &*found;
}

// Gives the time of the first matching key, or -1 if nothing matches; 0 is a valid time. A null
// text matches any text, and a timelineIndex of -1 skips the timeline check.
float KZSkeletonAnimation::getAnimationEventTime(const std::string& animation, const std::string& event,
                                                 const char* text, int timelineIndex) const {
    const SkeletonAnimation* found = requireAnimation(animation);
    if (found && timelineIndex != -1) {
        // The event timeline is numbered after all the others. With 4 channels, 2 attachment
        // channels and draw orders present its index is 4 + 2 + 1 = 7, and other indices find
        // nothing.
        const std::size_t eventTimeline =
            found->channels.size() + found->attachmentChannels.size() + (found->drawOrders.empty() ? 0 : 1);
        // Compares by value across signedness, so a negative index cannot wrap round to a large
        // unsigned one.
        if (std::cmp_not_equal(timelineIndex, eventTimeline)) {
            found = nullptr;
        }
    }
    if (found) {
        for (const SkeletonEvent& key : found->events) {
            if (key.name == event && (!text || key.text == text)) {
                return key.time;
            }
        }
    }
    return -1.f;
}

// Places the rectangle around the node's origin according to the anchor: 100 x 200 with anchor
// (0.5, 0) starts at (-50, 0).
void KZSkeletonAnimation::setTouchAbleSize(Size size) {
    setCustomizeTouchRect({{-size.width * getAnchorPoint().x, -size.height * getAnchorPoint().y}, size}, true);
}

Rect KZSkeletonAnimation::getBoundingBox() const {
    return getRotationSkewX() != 0.f ? getNodeToParentTransform().apply(getContentRectInNode())
                                     : SkeletonNode::getBoundingBox();
}

Size KZSkeletonAnimation::getContentScaleSize() const {
    return getBoundingBox().size;
}

// Zero scale on either axis flattens the node to nothing, so its rectangle is empty whatever the
// pose.
Rect KZSkeletonAnimation::getContentRectInNode() const {
    return getScaleX() == 0.f || getScaleY() == 0.f ? Rect() : getSkeleton().bounds();
}

// The bounding box is already in the parent's coordinates, so only the parent's transform is
// applied; using the node's own would count its position and scale twice.
Rect KZSkeletonAnimation::getContentRectInWorld() const {
    return getParent() ? getParent()->getNodeToWorldTransform().apply(getBoundingBox()) : getBoundingBox();
}

KZSkeletonAnimation* KZSkeletonAnimation::clone(bool copyAll, bool cloneOthers) {
    KZSkeletonAnimation* copy = cloneWithSkeletonData(true, copyAll);
    cloneContentsInto(copy, copyAll, cloneOthers);
    return copy;
}

// The copy shares the skeleton data but gets a skeleton of its own. Running tracks and the record
// of started animations are not carried over.
KZSkeletonAnimation* KZSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool copyAll) {
    auto* copy = autoreleased<KZSkeletonAnimation>(getSkeleton().data());
    copy->m_cachedData = m_cachedData;
    copy->m_skeletonDataFile = m_skeletonDataFile;
    copy->m_atlasFile = m_atlasFile;
    if (withProperties) {
        copyProperties(this, copy, copyAll);
        copy->setOpacity(getOpacity());
        copy->setColor(getColor());
    }
    return copy;
}

void KZSkeletonAnimation::update(float dt) {
    // A listener called during the update may drop the last reference to this node, and the two
    // calls after it still use its members.
    const RefPtr<Node> keepAlive(this);
    SkeletonNode::update(dt);
    // Comes after the base update, so that bindings see this frame's pose.
    updateBindings();
    updateSlotFades(dt);
}

void KZSkeletonAnimation::onAnimationStateEvent(const TrackNotice& notice) {
    // Before the listener, which may ask for the name or start yet another animation.
    if (notice.kind == TrackNotice::Kind::Start) {
        // Relies on the new entry already being the track's current one when its Start notice
        // arrives.
        m_startedAnimations[notice.track] = getPlayingAnimationName(notice.track);
    }
    SkeletonNode::onAnimationStateEvent(notice);
}

// Switching grey off removes whatever program is set, not only the grey one.
void KZSkeletonAnimation::showGray(bool on) {
    setProgram(on ? Program::gray() : nullptr);
}

} // namespace ravok
