#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/layers/kz_layer.h"

namespace ravok {

class Json;
class KZActionTimeline;
class KZButton;
class KZScrollLayer;
class KZSkeletonAnimation;
class KZSprite;
class KZSpriteImageView;
class Label;
class ParticleSystem;
class TileMap;

enum class JsonNodeType {
    Unknown,
    Layer,
    Sprite,
    Button,
    Label,
    Skeleton,
    BitmapLabel,
    ScrollView,
    ListView,
    PageView,
    ImageView,
    Particle,
    NestedLayout,
    TileMap,
};

/// What `setSubNodeOnClick` does to a node's look while it is pressed.
enum class ClickEffect { None, Default, Unchanged };

/// A layer built from a layout file, which finds its nodes by the names they have in the file.
///
/// There are two generations of layout files; `create` picks the reader (`KZLayerJson2x`, `KZLayerJson1x`).
/// The registry of names does not keep nodes alive: one that was removed and destroyed reads as null.
class KZLayerJson : public KZLayer {
public:
    /// Gets the play before it starts.
    using PlayCallback = std::function<void(KZActionTimeline*)>;
    using SubNodeClickCallback = std::function<void(Node*, KZTouchEvent*)>;

    /// Null, with a log line, when the file is missing or malformed.
    static KZLayerJson* create(const std::string& file);

    bool initFromJsonFile(const std::string& file);
    /// Empties the layer and its registry; the readers then build the nodes.
    virtual bool initFromJson(const Json& root, const std::string& file);
    const std::string& getJsonFileName() const { return m_fileName; }

    // Look-up by name. Of several nodes with one name, the first in the file is found. A name that the layout does not
    // have, or a node of another class, gives null and is reported as missing.

    Node* getSubNode(const std::string& name) const;
    KZBase* getSubBase(const std::string& name) const;
    KZSprite* getSubSprite(const std::string& name) const;
    KZSpriteImageView* getSubImageView(const std::string& name) const;
    KZLayer* getSubLayer(const std::string& name) const;
    KZButton* getSubButton(const std::string& name) const;
    Label* getSubLabel(const std::string& name) const;
    KZSkeletonAnimation* getSubSkeleton(const std::string& name) const;
    KZScrollLayer* getSubScrollLayer(const std::string& name) const;
    ParticleSystem* getSubParticle(const std::string& name) const;
    KZLayerJson* getSubLayerJson(const std::string& name) const;
    TileMap* getSubTMXTiledMap(const std::string& name) const;

    /// The quiet form, for a node that a layout may or may not have.
    template <class T = Node>
    T* findSubNode(const std::string& name) const {
        return dynamic_cast<T*>(getSubNodeByIndex(getSubNodeIndexByKey(name)));
    }

    // The registry, in the order of the file. What is not there gives -1, an empty name or null.

    int getSubNodeCount() const { return static_cast<int>(m_subNodes.size()); }
    int getSubNodeIndexByKey(const std::string& name) const;
    std::string getSubKeyByNode(const Node* node) const;
    std::string getSubKeyByIndex(int index) const;
    Node* getSubNodeByIndex(int index) const;

    // These two change only the registry, not the scene graph.
    void addSubNode(const std::string& name, Node* node);
    void setSubNode(const std::string& name, Node* node);
    /// Takes the node out of its parent and the registry.
    void removeSubNode(const std::string& name, bool cleanUp = true);
    /// Puts `node` in the old one's place, with its name, z and tag; with `copyLook` also with its position, scale,
    /// rotation, opacity and colour.
    void replaceSubNode(const std::string& name, Node* node, bool copyLook);

    /// Makes the named node clickable and returns it.
    KZBase* setSubNodeOnClick(const std::string& name, SubNodeClickCallback onClick, ClickEffect effect, int priority,
                              bool swallow);

    // Animation. Each play returns the running action, or null when the layout has no timeline. `stopFirst` stops the
    // layout's other plays and all actions of the animated nodes. With a `target`, every timeline moves that one node.

    virtual KZActionTimeline* playAllAnimation(bool stopFirst = false, bool loop = false, Node* target = nullptr,
                                               const PlayCallback& callback = {}) = 0;
    /// Plays the range on every animated node of the layout; with no name, the whole animation.
    virtual KZActionTimeline* playAnimation(const std::string& name, bool stopFirst = false, bool loop = false,
                                            Node* target = nullptr, const PlayCallback& callback = {}) = 0;
    /// Leaves alone the nodes whose keys all lie before or after the range.
    virtual KZActionTimeline* playAnimationOnly(const std::string& name, bool stopFirst = false, bool loop = false,
                                                Node* target = nullptr, const PlayCallback& callback = {});
    /// Uses only the keys inside the range.
    virtual KZActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopFirst = false,
                                                      bool loop = false, Node* target = nullptr,
                                                      const PlayCallback& callback = {});
    /// Plays the range on `target`, with positions counted from where it is.
    virtual KZActionTimeline* playAnimationRelative(Node* target, const std::string& name, bool stopFirst = false,
                                                    bool loop = false, const PlayCallback& callback = {});
    /// Does not reach plays that run on a target.
    virtual void stopAllAnimation() = 0;
    /// In seconds; 0 for an unknown name.
    virtual float getAnimationDuration(const std::string& name) const = 0;
    /// The master that plays are cloned from: a change to it applies to every later play.
    virtual KZActionTimeline* getActionTimeline() const { return nullptr; }

    /// The parsed file, or null with a log line. Recently read files are shared, not parsed again. Safe on any thread.
    static std::shared_ptr<const Json> readJsonFromFile(const std::string& file);
    static bool isJson1x(const Json& root);

protected:
    /// Makes an empty node of a kind. A skeleton takes its JSON as `file` and its atlas as `file2`.
    virtual Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file = {},
                                       const std::string& file2 = {}, bool horizontal = false);
    /// Called once a node and everything below it has been read.
    virtual void readJsonNodeCompleted(const std::string& /*name*/, Node* /*node*/) {}

    static bool isScrollType(JsonNodeType type);
    /// Lets a node's colour and opacity reach its children; passes null through.
    static Node* cascading(Node* node);
    /// Hands a scroll layer the items that were read into it; does nothing to other nodes.
    static void initScrollItems(Node* node);
    /// Lowers the items of a vertical list until the first one no longer sticks out at the top.
    static void alignListItems(Node* list);

private:
    struct SubNode {
        std::string name;
        WeakPtr<Node> node;
    };

    template <class T>
    T* requireSubNode(const std::string& name, const char* kind) const;

    std::string m_fileName;
    std::vector<SubNode> m_subNodes;
    std::unordered_map<std::string, int> m_firstIndexByName;
};

} // namespace ravok
