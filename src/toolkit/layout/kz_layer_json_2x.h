#pragma once

#include <string>
#include <vector>

#include "toolkit/layout/kz_layer_json.h"

namespace ravok {

class Action;
struct PreloadJsonResourceInfo;

/// Reads the newer generation of layout files, which the game's scenes use: a tree of nodes that name their kind in
/// "ctype", and one run of frames with named ranges. Frame 0 shows as soon as the file is read.
class KZLayerJson2x : public KZLayerJson {
public:
    /// Children get this z, twice this z and so on, which leaves the scenes room to put nodes in between.
    static constexpr int kZOrderStep = 10;

    static KZLayerJson2x* create(const std::string& file);
    static JsonNodeType getJsonNodeType(const Json& json);
    /// Adds the files that the layout needs, without building it. Safe on any thread.
    static void parseJsonPreloadRoot(const Json& root, PreloadJsonResourceInfo& resources);

    bool initFromJson(const Json& root, const std::string& file) override;

    KZActionTimeline* playAllAnimation(bool stopFirst = false, bool loop = false, Node* target = nullptr,
                                       const PlayCallback& callback = {}) override;
    KZActionTimeline* playAnimation(const std::string& name, bool stopFirst = false, bool loop = false,
                                    Node* target = nullptr, const PlayCallback& callback = {}) override;
    KZActionTimeline* playAnimationOnly(const std::string& name, bool stopFirst = false, bool loop = false,
                                        Node* target = nullptr, const PlayCallback& callback = {}) override;
    KZActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopFirst = false, bool loop = false,
                                              Node* target = nullptr, const PlayCallback& callback = {}) override;
    KZActionTimeline* playAnimationRelative(Node* target, const std::string& name, bool stopFirst = false,
                                            bool loop = false, const PlayCallback& callback = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name) const override;
    KZActionTimeline* getActionTimeline() const override { return m_timeline.get(); }

    /// For the timeline of an outer layout: runs a clone that does not play yet, in place of the one that this call
    /// ran before. Null without a timeline.
    KZActionTimeline* runInnerAction();

protected:
    Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file = {},
                               const std::string& file2 = {}, bool horizontal = false) override;

private:
    static void parseJsonPreloadNode(const Json& json, PreloadJsonResourceInfo& resources);
    static void parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& resources);

    Node* createAndReadJsonNode(const Json& json);
    Node* readJsonNode(const Json& json, Node* node);
    Node* readJsonNodeOptions(const Json& json, Node* node, JsonNodeType type);

    // Each returns the node to use, or null to drop it with everything below it.
    Node* readOptionsOfKind(const Json& json, Node* node, JsonNodeType type);
    Node* readJsonNodeOptionsSkeleton(const Json& json, const std::string& name);
    Node* readJsonNodeOptionsScrollLayer(const Json& json, const std::string& name, JsonNodeType type);
    Node* readJsonNodeOptionsParticle(const Json& json, const std::string& name);
    Node* readJsonNodeOptionsTMXTiledMap(const Json& json, const std::string& name);
    Node* readJsonNodeOptionsLayerJson(const Json& json, Node* node);

    KZActionTimeline* runClone(KZActionTimeline* play, bool stopFirst, Node* target, const PlayCallback& callback);
    KZActionTimeline* playCut(const std::string& name, bool stopFirst, bool loop, Node* target,
                              const PlayCallback& callback, bool framesOnly);

    RefPtr<KZActionTimeline> m_timeline;
    WeakPtr<Action> m_innerAction;
    /// The files of the layouts that this one is nested in.
    std::vector<std::string> m_outerFiles;
};

} // namespace ravok
