// Builds the node tree and plays the animation; kz_layer_json_2x_options.cpp reads what each kind of node has.

#include "toolkit/layout/kz_layer_json_2x.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/files/json.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/tile_map.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/sprites/kz_sprite_image_view.h"

namespace ravok {
namespace {

using KindName = std::pair<std::string_view, JsonNodeType>;

// Several names may share a kind: panels, layers and single nodes all become Layer. A name that is
// not listed gives Unknown, and createAndReadJsonNode then skips that node with its children.
constexpr std::array<KindName, 16> kKinds{{
    {"SpriteObjectData", JsonNodeType::Sprite},
    {"RNSpriteObjectData", JsonNodeType::Sprite},
    {"ImageViewObjectData", JsonNodeType::ImageView},
    {"PanelObjectData", JsonNodeType::Layer},
    {"LayerObjectData", JsonNodeType::Layer},
    {"SingleNodeObjectData", JsonNodeType::Layer},
    {"SkeletonObjectData", JsonNodeType::Skeleton},
    {"ButtonObjectData", JsonNodeType::Button},
    {"TextObjectData", JsonNodeType::Label},
    {"TextBMFontObjectData", JsonNodeType::BitmapLabel},
    {"ListViewObjectData", JsonNodeType::ListView},
    {"ScrollViewObjectData", JsonNodeType::ScrollView},
    {"PageViewObjectData", JsonNodeType::PageView},
    {"ParticleObjectData", JsonNodeType::Particle},
    {"ProjectNodeObjectData", JsonNodeType::NestedLayout},
    {"GameMapObjectData", JsonNodeType::TileMap},
}};

} // namespace

KZLayerJson2x* KZLayerJson2x::create(const std::string& file) {
    auto* layout = autoreleased<KZLayerJson2x>();
    return layout->initFromJsonFile(file) ? layout : nullptr;
}

JsonNodeType KZLayerJson2x::getJsonNodeType(const Json& json) {
    const auto kind = std::ranges::find(kKinds, json.getString("ctype"), &KindName::first);
    return kind == kKinds.end() ? JsonNodeType::Unknown : kind->second;
}

// The tree is built before the timeline, because showing frame 0 needs the nodes in place. A file
// without a timeline still loads; the play calls then return null.
bool KZLayerJson2x::initFromJson(const Json& root, const std::string& file) {
    if (!init() || !KZLayerJson::initFromJson(root, file)) {
        return false;
    }
    const Json& content = root["Content"]["Content"];
    readJsonNode(content["ObjectData"], this);
    m_timeline = KZActionTimeline::createActionTimeline(content);
    if (m_timeline) {
        m_timeline->setTag(KZActionTimeline::kActionTag);
        m_timeline->gotoFrame(this, 0);
    }
    return true;
}

// Particles and tile maps are made straight from the file, so their path must be known at the
// call. A nested layout starts out empty, without a file, and kinds not handled here go to the
// base class.
Node* KZLayerJson2x::createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file,
                                          const std::string& file2, bool horizontal) {
    switch (type) {
    case JsonNodeType::ImageView:
        return cascading(createWithInit<KZSpriteImageView>());
    case JsonNodeType::Particle:
        return cascading(ParticleSystem::create(file));
    case JsonNodeType::NestedLayout:
        return cascading(createWithInit<KZLayerJson2x>());
    case JsonNodeType::TileMap:
        return cascading(TileMap::create(file));
    default:
        return cascading(KZLayerJson::createJsonNodeByType(name, type, file, file2, horizontal));
    }
}

Node* KZLayerJson2x::createAndReadJsonNode(const Json& json) {
    const JsonNodeType type = getJsonNodeType(json);
    if (type == JsonNodeType::Unknown) {
        return nullptr;
    }
    // These cannot be made before their options are known.
    const bool madeByOptions = isScrollType(type) || type == JsonNodeType::Skeleton || type == JsonNodeType::Particle ||
                               type == JsonNodeType::TileMap;
    const std::string name = json.getString("Name");
    Node* node = readJsonNode(json, madeByOptions ? nullptr : createJsonNodeByType(name, type));
    if (node) {
        readJsonNodeCompleted(name, node);
    }
    return node;
}

// Here a node's options lie on the node itself, so the same JSON serves for its kind, its settings
// and its children. A null from the options step returns before any child is read.
Node* KZLayerJson2x::readJsonNode(const Json& json, Node* node) {
    const JsonNodeType type = getJsonNodeType(json);
    node = readJsonNodeOptions(json, node, type);
    if (!node) {
        return nullptr;
    }
    int z = 0;
    for (const Json& childJson : json["Children"]) {
        Node* child = createAndReadJsonNode(childJson);
        if (!child) {
            continue;
        }
        // Advances only for children that were really made: if the second of three is skipped, the
        // others get 10 and 20, not 10 and 30.
        z += kZOrderStep;
        node->addChild(child, z);
        if (KZBase* base = convertToKZBase(child)) {
            // Runs after addChild, when the child already has its z.
            base->saveCurrentProperties();
        }
        initScrollItems(child);
    }
    if (type == JsonNodeType::ListView) {
        alignListItems(node);
    }
    return node;
}

// Common path for starting a clone, which the caller must have made for this one run. It uses
// m_timeline without a check when stopFirst is set, so callers test for a timeline beforehand.
KZActionTimeline* KZLayerJson2x::runClone(KZActionTimeline* play, bool stopFirst, Node* target,
                                          const PlayCallback& callback) {
    // Stopping has to come before runAction: the new clone runs under the same tag, and
    // stopAllAnimation would take it along if it were already running on this layout.
    if (stopFirst) {
        stopAllAnimation();
        m_timeline->stopAllNodeAction(this);
    }
    play->setAnimationTarget(target);
    (target ? target : this)->runAction(play, KZActionTimeline::kActionTag);
    // The callback gets the clone before the caller starts it with play or playAll, so whatever it
    // sets up is in place when the frames begin.
    if (callback) {
        callback(play);
    }
    return play;
}

KZActionTimeline* KZLayerJson2x::playAllAnimation(bool stopFirst, bool loop, Node* target,
                                                  const PlayCallback& callback) {
    if (!m_timeline) {
        return nullptr;
    }
    // Plays a clone and leaves m_timeline as the template, so that several runs can overlap
    // without sharing their progress.
    KZActionTimeline* play = runClone(m_timeline->clone(), stopFirst, target, callback);
    play->playAll(loop);
    return play;
}

KZActionTimeline* KZLayerJson2x::playAnimation(const std::string& name, bool stopFirst, bool loop, Node* target,
                                               const PlayCallback& callback) {
    if (name.empty()) {
        return playAllAnimation(stopFirst, loop, target);
    }
    if (!m_timeline) {
        // A named request is logged when there is no timeline, whereas playAllAnimation returns
        // null without a word.
        logMissing("animation", name);
        return nullptr;
    }
    KZActionTimeline* play = runClone(m_timeline->clone(), stopFirst, target, callback);
    play->play(name, loop);
    return play;
}

KZActionTimeline* KZLayerJson2x::playAnimationOnly(const std::string& name, bool stopFirst, bool loop, Node* target,
                                                   const PlayCallback& callback) {
    return playCut(name, stopFirst, loop, target, callback, false);
}

KZActionTimeline* KZLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopFirst, bool loop,
                                                         Node* target, const PlayCallback& callback) {
    return playCut(name, stopFirst, loop, target, callback, true);
}

// Clones only the named range instead of the whole timeline, then plays it under the same name.
// The two public variants differ just in framesOnly, which goes to cloneRange unchanged.
KZActionTimeline* KZLayerJson2x::playCut(const std::string& name, bool stopFirst, bool loop, Node* target,
                                         const PlayCallback& callback, bool framesOnly) {
    if (!m_timeline) {
        logMissing("animation", name);
        return nullptr;
    }
    KZActionTimeline* play = runClone(m_timeline->cloneRange(name, framesOnly), stopFirst, target, callback);
    play->play(name, loop);
    return play;
}

KZActionTimeline* KZLayerJson2x::playAnimationRelative(Node* target, const std::string& name, bool stopFirst, bool loop,
                                                       const PlayCallback& callback) {
    if (!m_timeline || !target) {
        return nullptr;
    }
    if (stopFirst) {
        // Wider than the stop in runClone: it ends every action on the target, whatever its tag,
        // and leaves this layout's own runs alone. That is why runClone gets false for stopFirst
        // below.
        target->stopAllActions();
    }
    // An empty name takes the whole timeline, and the same test below chooses playAll over play,
    // so the two must stay in step.
    KZActionTimeline* play = name.empty() ? m_timeline->clone() : m_timeline->cloneRange(name, true);
    // Has to happen before the clone runs, so that its position frames are already relative to the
    // target when they are first applied.
    play->setPositionFrameRelative(target);
    runClone(play, false, target, callback);
    if (name.empty()) {
        play->playAll(loop);
    } else {
        play->play(name, loop);
    }
    return play;
}

KZActionTimeline* KZLayerJson2x::runInnerAction() {
    if (!m_timeline) {
        return nullptr;
    }
    // The earlier clone is held weakly, so one that has already ended and been released reads as
    // null and nothing is stopped.
    if (m_innerAction) {
        stopAction(m_innerAction);
    }
    // Passes false for stopFirst, so other animations that run on this layout carry on.
    KZActionTimeline* play = runClone(m_timeline->clone(), false, nullptr, {});
    m_innerAction = play;
    return play;
}

void KZLayerJson2x::stopAllAnimation() {
    // Goes by tag, so actions that were started on this layout under other tags keep running.
    stopAllActionsByTag(KZActionTimeline::kActionTag);
}

float KZLayerJson2x::getAnimationDuration(const std::string& name) const {
    return m_timeline ? m_timeline->getAnimationDuration(name) : 0.f;
}

} // namespace ravok
