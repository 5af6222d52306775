/*
 * Loads layout files and keeps the registry through which scenes reach the nodes by name. `create`
 * gets the parsed file from a shared cache, picks the reader for its generation and lets that
 * reader fill the layer. The registry is a list in file order plus a map from each name to its
 * first index, and both must change together. The typed getters share one look-up that logs
 * failures. The remaining functions swap or remove registered nodes, make them clickable, and help
 * the readers to create nodes and fill scroll layers.
 */
#include "toolkit/layout/kz_layer_json.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/files/json.h"
#include "platform/files/parsed_file_cache.h"
#include "platform/scene/label.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/tile_map.h"
#include "toolkit/layout/kz_layer_json_1x.h"
#include "toolkit/layout/kz_layer_json_2x.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/sprites/kz_sprite_image_view.h"

namespace ravok {
namespace {

/// Room for a scene with its nested layouts and dialogs, and for the loading screens on either side of it.
constexpr size_t kCachedLayouts = 16;

// When reading fails, the half-built layout is simply left to the autorelease pool.
template <class Reader>
KZLayerJson* createFromJson(const Json& root, const std::string& file) {
    auto* layout = autoreleased<Reader>();
    return layout->initFromJson(root, file) ? layout : nullptr;
}

Node* createSkeletonNode(const std::string& jsonFile, const std::string& atlasFile) {
    KZSkeletonAnimation* skeleton = KZSkeletonAnimation::createWithFile(jsonFile, atlasFile, 1.f);
    // Creation can fail; the null is then passed on, and no file names are set.
    if (skeleton) {
        skeleton->setSkeletonDataFile(jsonFile);
        skeleton->setAtlasFile(atlasFile);
    }
    return skeleton;
}

} // namespace

KZLayerJson* KZLayerJson::create(const std::string& file) {
    // Holding the shared pointer keeps the parsed file alive while the nodes are built, even if
    // the cache drops it meanwhile.
    const auto root = readJsonFromFile(file);
    if (!root) {
        return nullptr;
    }
    return isJson1x(*root) ? createFromJson<KZLayerJson1x>(*root, file) : createFromJson<KZLayerJson2x>(*root, file);
}

std::shared_ptr<const Json> KZLayerJson::readJsonFromFile(const std::string& file) {
    // Never destroyed: a worker of the preloader may still be reading while the process exits.
    static auto* const cache = new ParsedFileCache<Json>(kCachedLayouts, Json::load);
    static const ProcessState::Reset s_reset([] { cache->clear(); });
    return cache->get(file);
}

bool KZLayerJson::isJson1x(const Json& root) {
    return root.has("widgetTree");
}

// Unlike `create`, this does not look at the file's generation: the class of this object decides
// how it is read.
bool KZLayerJson::initFromJsonFile(const std::string& file) {
    const auto root = readJsonFromFile(file);
    return root && initFromJson(*root, file);
}

// The list and the map are emptied together, or old names would point at slots of the new list.
// The file name is kept for the messages of `requireSubNode`.
bool KZLayerJson::initFromJson(const Json& /*root*/, const std::string& file) {
    m_fileName = file;
    removeAllChildren();
    m_subNodes.clear();
    m_firstIndexByName.clear();
    return true;
}

// Three cases give null, but only two are logged: an unknown name and a node of another class. A
// registered node that has since been destroyed has a valid index and a null pointer, and stays
// quiet.
template <class T>
T* KZLayerJson::requireSubNode(const std::string& name, const char* kind) const {
    const int index = getSubNodeIndexByKey(name);
    Node* node = getSubNodeByIndex(index);
    T* typed = dynamic_cast<T*>(node);
    // A node that the scene has destroyed is gone, but the layout did not lack it.
    if (index < 0 || (node && !typed)) {
        logMissing("node", name + " (" + kind + " of " + m_fileName + ")");
    }
    return typed;
}

Node* KZLayerJson::getSubNode(const std::string& name) const {
    return requireSubNode<Node>(name, "node");
}

KZBase* KZLayerJson::getSubBase(const std::string& name) const {
    return requireSubNode<KZBase>(name, "toolkit node");
}

KZSprite* KZLayerJson::getSubSprite(const std::string& name) const {
    return requireSubNode<KZSprite>(name, "sprite");
}

KZSpriteImageView* KZLayerJson::getSubImageView(const std::string& name) const {
    return requireSubNode<KZSpriteImageView>(name, "image view");
}

KZLayer* KZLayerJson::getSubLayer(const std::string& name) const {
    return requireSubNode<KZLayer>(name, "layer");
}

KZButton* KZLayerJson::getSubButton(const std::string& name) const {
    return requireSubNode<KZButton>(name, "button");
}

Label* KZLayerJson::getSubLabel(const std::string& name) const {
    return requireSubNode<Label>(name, "label");
}

KZSkeletonAnimation* KZLayerJson::getSubSkeleton(const std::string& name) const {
    return requireSubNode<KZSkeletonAnimation>(name, "skeleton");
}

KZScrollLayer* KZLayerJson::getSubScrollLayer(const std::string& name) const {
    return requireSubNode<KZScrollLayer>(name, "scroll layer");
}

ParticleSystem* KZLayerJson::getSubParticle(const std::string& name) const {
    return requireSubNode<ParticleSystem>(name, "particle system");
}

KZLayerJson* KZLayerJson::getSubLayerJson(const std::string& name) const {
    return requireSubNode<KZLayerJson>(name, "nested layout");
}

TileMap* KZLayerJson::getSubTMXTiledMap(const std::string& name) const {
    return requireSubNode<TileMap>(name, "tile map");
}

int KZLayerJson::getSubNodeIndexByKey(const std::string& name) const {
    const auto found = m_firstIndexByName.find(name);
    return found == m_firstIndexByName.end() ? -1 : found->second;
}

std::string KZLayerJson::getSubKeyByNode(const Node* node) const {
    const auto found = std::ranges::find_if(m_subNodes, [node](const SubNode& sub) { return sub.node.get() == node; });
    // The test for null matters because a destroyed node also reads as null: without it, a null
    // argument would return the name of the first dead entry.
    return node && found != m_subNodes.end() ? found->name : std::string();
}

std::string KZLayerJson::getSubKeyByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? m_subNodes[index].name : std::string();
}

// Accepts the -1 of `getSubNodeIndexByKey`, so the two calls can be chained without a check in
// between.
Node* KZLayerJson::getSubNodeByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? m_subNodes[index].node.get() : nullptr;
}

void KZLayerJson::addSubNode(const std::string& name, Node* node) {
    // The count is taken before the push, so it is the index of the new entry. `try_emplace` keeps
    // an existing one: with "icon" at 2 and again at 5, the name leads to 2, and the second node
    // is reached only by index.
    m_firstIndexByName.try_emplace(name, getSubNodeCount());
    m_subNodes.push_back({name, node});
}

void KZLayerJson::setSubNode(const std::string& name, Node* node) {
    if (const int index = getSubNodeIndexByKey(name); index >= 0) {
        // Overwriting the slot keeps its index and the file order. With duplicate names, only the
        // first entry changes.
        m_subNodes[index].node = node;
    } else {
        addSubNode(name, node);
    }
}

void KZLayerJson::removeSubNode(const std::string& name, bool cleanUp) {
    const int index = getSubNodeIndexByKey(name);
    Node* node = getSubNodeByIndex(index);
    // An entry whose node has already been destroyed also ends here and stays in the registry.
    if (!node) {
        return;
    }
    m_subNodes.erase(m_subNodes.begin() + index);
    // Erasing moves every later entry down by one, so the map is rebuilt. A duplicate then becomes
    // reachable: removing "a" from a, b, a leaves b at 0 and the second "a" at 1.
    m_firstIndexByName.clear();
    for (int i = 0; i < getSubNodeCount(); ++i) {
        m_firstIndexByName.try_emplace(m_subNodes[i].name, i);
    }
    // Comes last because the registry holds no ownership, and leaving the parent may destroy the
    // node.
    node->removeFromParent(cleanUp);
}

void KZLayerJson::replaceSubNode(const std::string& name, Node* node, bool copyLook) {
    // The strong reference keeps the old node alive until the end, since its parent may have been
    // its only owner.
    const RefPtr<Node> old = findSubNode(name);
    if (!old || !node || old == node) {
        return;
    }
    setSubNode(name, node);
    node->setName(old->getName());
    if (copyLook) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScaleX(), old->getScaleY());
        node->setRotationSkew(old->getRotationSkewX(), old->getRotationSkewY());
        node->setOpacity(old->getOpacity());
        node->setColor(old->getColor());
    }
    // If the old node has no parent, only the registry and the new node's properties change.
    // Children of the old node are not moved to the new one.
    if (Node* parent = old->getParent()) {
        parent->addChild(node, old->getLocalZOrder(), old->getTag());
        old->removeFromParent();
    }
}

KZBase* KZLayerJson::setSubNodeOnClick(const std::string& name, SubNodeClickCallback onClick, ClickEffect effect,
                                       int priority, bool swallow) {
    KZBase* node = getSubBase(name);
    if (!node) {
        return nullptr;
    }
    node->setOnClick(std::move(onClick));
    // `Unchanged` matches neither branch, so the node keeps the press effect it already has.
    if (effect == ClickEffect::None) {
        node->noClickMoveEffect();
    } else if (effect == ClickEffect::Default) {
        node->defaultClickMoveEffect();
    }
    node->setTouchSwallowsTouches(swallow);
    node->setTouchPriority(priority);
    return node;
}

// This and the next two are the defaults for layouts without timelines: nothing is played and the
// callback is not called, so callers must expect null.
KZActionTimeline* KZLayerJson::playAnimationOnly(const std::string&, bool, bool, Node*, const PlayCallback&) {
    return nullptr;
}

KZActionTimeline* KZLayerJson::playAnimationFramesOnly(const std::string&, bool, bool, Node*, const PlayCallback&) {
    return nullptr;
}

KZActionTimeline* KZLayerJson::playAnimationRelative(Node*, const std::string&, bool, bool, const PlayCallback&) {
    return nullptr;
}

Node* KZLayerJson::createJsonNodeByType(const std::string& /*name*/, JsonNodeType type, const std::string& file,
                                        const std::string& file2, bool horizontal) {
    switch (type) {
    case JsonNodeType::Layer:
        return createWithInit<KZLayer>();
    case JsonNodeType::Sprite:
        return KZSprite::create();
    case JsonNodeType::Button:
        return KZButton::create();
    case JsonNodeType::Label:
    case JsonNodeType::BitmapLabel:
        return Label::create();
    case JsonNodeType::Skeleton:
        return createSkeletonNode(file, file2);
    case JsonNodeType::ScrollView:
    case JsonNodeType::ListView:
    case JsonNodeType::PageView:
        // Only the scroll kinds look at `horizontal`; list and page views become plain scroll
        // layers too.
        if (horizontal) {
            return createWithInit<KZHScrollLayer>();
        }
        return createWithInit<KZVScrollLayer>();
    // Image views, particles, nested layouts and tile maps end here as well, so a caller has to
    // handle null.
    default:
        return nullptr;
    }
}

bool KZLayerJson::isScrollType(JsonNodeType type) {
    return type == JsonNodeType::ScrollView || type == JsonNodeType::ListView || type == JsonNodeType::PageView;
}

Node* KZLayerJson::cascading(Node* node) {
    if (node) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    return node;
}

void KZLayerJson::initScrollItems(Node* node) {
    if (auto* scroll = dynamic_cast<KZScrollLayer*>(node)) {
        // Passes the layer's current clip setting back in, so that collecting the items does not
        // change it.
        scroll->initWithSubNodes(scroll->isClipAreaEnabled());
    }
}

void KZLayerJson::alignListItems(Node* list) {
    const auto* scroll = dynamic_cast<KZScrollLayer*>(list);
    if (!scroll || scroll->isHScrollbox() || list->getChildren().empty()) {
        return;
    }
    const Node& first = *list->getChildren().front();
    // Only the first child is measured, as the topmost item. In a list 300 high, a first item at y
    // 280 with height 80 and anchor 0.5 has its top at 320, so every item moves down by 20.
    const float top = first.getPositionY() + first.getContentSize().height * (1.f - first.getAnchorPoint().y);
    const float excess = top - list->getContentSize().height;
    // Items that already fit stay where they are; they are not raised to fill a gap.
    if (excess <= 0.f) {
        return;
    }
    for (Node* item : list->getChildren()) {
        item->setPositionY(item->getPositionY() - excess);
        if (KZBase* base = convertToKZBase(item)) {
            // The stored position of a toolkit node has to follow the shift, or it would still be
            // the one from before.
            base->saveCurrentPosition();
        }
    }
}

} // namespace ravok
