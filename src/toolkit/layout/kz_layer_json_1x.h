#pragma once

#include <map>
#include <optional>
#include <string>

#include "toolkit/layout/kz_json_animation.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {

struct PreloadJsonResourceInfo;

/// Reads the older generation of layout files, which have a "widgetTree". Positions in them count from the parent's
/// anchor point, pictures may come from sprite sheets, and animations are ordinary actions: the play operations use
/// only the name and `stopFirst`, and return null.
class KZLayerJson1x : public KZLayerJson {
public:
    static KZLayerJson1x* create(const std::string& file);

    static JsonNodeType getJsonNodeType(const Json& json);
    /// Adds the files that the layout needs, without building it. Safe on any thread.
    static void parseJsonPreloadRoot(const Json& root, const std::string& file, PreloadJsonResourceInfo& resources);
    /// The path in a file reference of the options; empty for none.
    static std::string getJsonOptionsPath(const Json& options, const char* key);

    bool initFromJson(const Json& root, const std::string& file) override;

    KZActionTimeline* playAllAnimation(bool stopFirst = false, bool loop = false, Node* target = nullptr,
                                       const PlayCallback& callback = {}) override;
    KZActionTimeline* playAnimation(const std::string& name, bool stopFirst = false, bool loop = false,
                                    Node* target = nullptr, const PlayCallback& callback = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name) const override;

    void stopAnimation(const std::string& name);
    bool isAnimationLoop(const std::string& name) const;
    bool isAnimationPlaying(const std::string& name) const;

protected:
    Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file = {},
                               const std::string& file2 = {}, bool horizontal = false) override;

private:
    /// Whether the file's pictures are frames of the sprite sheets that its root lists.
    static bool listsSpriteSheets(const Json& root);
    /// A skeleton node's settings, which its options hold as JSON text; nothing unless they name both its files.
    static std::optional<Json> readSkeletonProperties(const Json& options);
    static void parseJsonPreloadNode(const Json& json, bool skipImages, PreloadJsonResourceInfo& resources);

    Node* createAndReadJsonNode(const Json& json);
    Node* readJsonNode(const Json& json, Node* node);
    Node* readJsonNodeOptions(const Json& options, Node* node, JsonNodeType type);
    Node* createScrollLayer(const Json& options, JsonNodeType type);
    Node* createSkeleton(const Json& options);
    void readButtonOptions(const Json& options, KZButton& button) const;
    void showPicture(KZSprite& sprite, const std::string& name) const;
    void readAllJsonAnimation(const Json& json);

    bool m_usesSpriteSheets = false;
    std::map<std::string, KZJsonAnimation> m_animations;
};

} // namespace ravok
