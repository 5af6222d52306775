/*
 * Turns the parsed JSON of a layout file into live nodes below a KZLayerJson1x, and keeps the
 * file's animations by name for the play and stop calls. Each node passes through three steps that
 * recurse down the tree: createAndReadJsonNode picks the kind, readJsonNode attaches the children,
 * and readJsonNodeOptions fills in the node's own settings through the helpers at the top. A step
 * that yields null drops that node with its whole branch, while its siblings go on. The sprite
 * sheet flag has to be set before the walk, because it decides how picture names are looked up.
 */
#include "toolkit/layout/kz_layer_json_1x.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/log.h"
#include "platform/files/file_system.h"
#include "platform/files/json.h"
#include "platform/render/sprite_frame.h"
#include "platform/scene/label.h"
#include "toolkit/layout/layout_values.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_button.h"

namespace ravok {
namespace {

constexpr float kDefaultFontSize = 20.f;
// Only this value of "direction" makes a scroll node vertical; any other number makes it
// horizontal.
constexpr int kVerticalDirection = 1;

using KindName = std::pair<std::string_view, JsonNodeType>;

// Names must match "classname" exactly, and a kind that is not listed becomes Unknown, which drops
// the node and its children. Keep the array size equal to the number of entries: too large a size
// compiles, but leaves blank names that an empty class name would match.
constexpr std::array<KindName, 9> kKinds{{
    {"Panel", JsonNodeType::Layer},
    {"ImageView", JsonNodeType::Sprite},
    {"Button", JsonNodeType::Button},
    {"Label", JsonNodeType::Label},
    {"SkeletonView", JsonNodeType::Skeleton},
    {"LabelBMFont", JsonNodeType::BitmapLabel},
    {"ScrollView", JsonNodeType::ScrollView},
    {"ListView", JsonNodeType::ListView},
    {"PageView", JsonNodeType::PageView},
}};

// The prefix is joined to the channel letter, so "textColor" reads "textColorR", "textColorG" and
// "textColorB".
Color3 readColor(const Json& options, const std::string& prefix) {
    return {getChannel(options, prefix + "R"), getChannel(options, prefix + "G"), getChannel(options, prefix + "B")};
}

Size readSize(const Json& options) {
    return {options.getFloat("width"), options.getFloat("height")};
}

// The size in the file counts only if "ignoreSize" is explicitly false; a file without the key
// leaves the node's size alone.
bool hasOwnSize(const Json& options) {
    return !Json_getBool(options, "ignoreSize", true);
}

// Callers set the picture or text first, so that a size from the file is written last and wins.
void readTintAndSize(const Json& options, Node& node) {
    node.setColor(readColor(options, "color"));
    node.setOpacity(getChannel(options, "opacity"));
    if (hasOwnSize(options)) {
        node.setContentSize(readSize(options));
    }
}

void readPictureOptions(const Json& options, KZSprite& sprite) {
    sprite.setFlippedX(Json_getBool(options, "flipX", false));
    sprite.setFlippedY(Json_getBool(options, "flipY", false));
    readTintAndSize(options, sprite);
}

// Unlike pictures, a panel takes its size from the file whatever "ignoreSize" says.
void readPanelOptions(const Json& options, KZLayer& panel) {
    panel.setContentSize(readSize(options));
    if (Json_getBool(options, "clipAble", false)) {
        panel.setClipArea({{}, readSize(options)}, false);
    }
}

// Starts from the label's present style, so that settings not touched here survive, and applies
// the changes in a single setStyle.
void readLabelOptions(const Json& options, Label& label) {
    TextStyle style = label.getStyle();
    const Size area{options.getFloat("areaWidth"), options.getFloat("areaHeight")};
    // Both sides must be non-zero. An area of 200.7 by 50.2 gives 200 by 50, while 200 by 0 leaves
    // the dimensions as they were.
    if (area.width != 0.f && area.height != 0.f) {
        style.dimensions = {std::trunc(area.width), std::trunc(area.height)};
    }
    style.color = Color4::from(readColor(options, "color"));
    style.fontSize = std::trunc(options.getFloat("fontSize", kDefaultFontSize));
    style.fontFile = options.getString("fontName", style.fontFile);
    // Clamped before the cast, so that a bad number cannot become a value outside the enum: 5
    // turns into 2, -1 into 0, and a missing key means 1.
    style.hAlignment = static_cast<TextHAlignment>(std::clamp(options.getInt("hAlignment", 1), 0, 2));
    style.vAlignment = static_cast<TextVAlignment>(std::clamp(options.getInt("vAlignment", 1), 0, 2));
    label.setStyle(style);
    label.setOpacity(getChannel(options, "opacity"));
    label.setString(options.getString("text"));
}

void readBitmapLabelOptions(const Json& options, Label& label) {
    if (const std::string font = KZLayerJson1x::getJsonOptionsPath(options, "fileNameData"); !font.empty()) {
        label.setBMFontFile(font);
    }
    label.setString(options.getString("text"));
    readTintAndSize(options, label);
}

// Applies to every kind and to the root as well. The position is stored just as the file has it;
// readJsonNode shifts it later for children.
void readGeneralOptions(const Json& options, Node& node) {
    node.setLocalZOrder(options.getInt("ZOrder"));
    node.setPosition(options.getFloat("x"), options.getFloat("y"));
    node.setScale(options.getFloat("scaleX", 1.f), options.getFloat("scaleY", 1.f));
    node.setAnchorPoint({options.getFloat("anchorPointX", 0.5f), options.getFloat("anchorPointY", 0.5f)});
    node.setRotation(options.getFloat("rotation"));
    node.setTag(options.getInt("tag"));
    node.setVisible(Json_getBool(options, "visible", true));
}

} // namespace

KZLayerJson1x* KZLayerJson1x::create(const std::string& file) {
    auto* layout = autoreleased<KZLayerJson1x>();
    return layout->initFromJsonFile(file) ? layout : nullptr;
}

JsonNodeType KZLayerJson1x::getJsonNodeType(const Json& json) {
    const auto kind = std::ranges::find(kKinds, json.getString("classname"), &KindName::first);
    return kind == kKinds.end() ? JsonNodeType::Unknown : kind->second;
}

// A file reference is an object inside the options: "normalData" holding a "path" of "a.png" gives
// "a.png".
std::string KZLayerJson1x::getJsonOptionsPath(const Json& options, const char* key) {
    return options[key].getString("path");
}

// The two lists are paired by index, so they must be equally long. With three sheets and two
// images the answer is false, and picture names are then used as file names.
bool KZLayerJson1x::listsSpriteSheets(const Json& root) {
    return !root["textures"].empty() && root["textures"].size() == root["texturesPng"].size();
}

std::optional<Json> KZLayerJson1x::readSkeletonProperties(const Json& options) {
    // The settings are JSON inside a string, hence a second parse. Without "customProperty" the
    // text is an empty object, which lacks both files and so gives nothing.
    auto properties = Json::parse(options.getString("customProperty", "{}"), options.getString("name"));
    return properties && properties->has("JsonFile") && properties->has("AtlasFile") ? properties : std::nullopt;
}

bool KZLayerJson1x::initFromJson(const Json& root, const std::string& file) {
    if (!init() || !KZLayerJson::initFromJson(root, file)) {
        return false;
    }
    m_usesSpriteSheets = listsSpriteSheets(root);
    // The flag also guards the loop: it is true only for lists of equal length, so the same index
    // is valid in both.
    for (size_t i = 0; m_usesSpriteSheets && i < root["textures"].size(); ++i) {
        // Sheet names are relative to the layout file's folder. The frames must be in the cache
        // before the tree is read, because sprites ask for them by name.
        SpriteFrameCache::instance().addSpriteFramesWithFile(folderOf(file) + root["textures"].at(i).asString(),
                                                             folderOf(file) + root["texturesPng"].at(i).asString());
    }
    // Passing the layout itself makes the root's options apply to it instead of to a new child.
    readJsonNode(root["widgetTree"], this);
    // Comes after the tree, since each animation is handed this layout and its named nodes are
    // registered by then.
    readAllJsonAnimation(root["animation"]);
    return true;
}

Node* KZLayerJson1x::createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file,
                                          const std::string& file2, bool horizontal) {
    return cascading(KZLayerJson::createJsonNodeByType(name, type, file, file2, horizontal));
}

Node* KZLayerJson1x::createAndReadJsonNode(const Json& json) {
    const JsonNodeType type = getJsonNodeType(json);
    if (type == JsonNodeType::Unknown) {
        return nullptr;
    }
    const std::string name = json["options"].getString("name");
    // These kinds need their options at creation, the direction or the skeleton files, so a null
    // node tells readJsonNodeOptions to make them.
    const bool madeByOptions = isScrollType(type) || type == JsonNodeType::Skeleton;
    Node* node = readJsonNode(json, madeByOptions ? nullptr : createJsonNodeByType(name, type));
    readJsonNodeCompleted(name, node);
    return node;
}

Node* KZLayerJson1x::readJsonNode(const Json& json, Node* node) {
    const Json& options = json["options"];
    // The class name may sit in the options or on the node itself; the options win.
    const JsonNodeType type = getJsonNodeType(options.has("classname") ? options : json);
    node = readJsonNodeOptions(options, node, type);
    if (!node) {
        return nullptr;
    }
    for (const Json& childJson : json["children"]) {
        Node* child = createAndReadJsonNode(childJson);
        if (!child) {
            continue;
        }
        node->addChild(child);
        // Converts from the parent's anchor to its origin. In a parent of 200 by 100 with its
        // anchor in the middle, a child at (-20, 10) moves to (80, 60).
        child->setPosition(child->getPosition() + node->getAnchorPointInPoints());
        if (KZBase* base = convertToKZBase(child)) {
            // Saved once more because readJsonNodeOptions saved the position before this shift.
            base->saveCurrentPosition();
        }
        initScrollItems(child);
    }
    // Waits until all children are attached, as aligning needs the complete list.
    if (type == JsonNodeType::ListView) {
        alignListItems(node);
    }
    return node;
}

Node* KZLayerJson1x::readJsonNodeOptions(const Json& options, Node* node, JsonNodeType type) {
    if (!node) {
        // A null node of any kind but Skeleton goes to createScrollLayer, whose cast rejects
        // whatever is not a scroll layer.
        node = type == JsonNodeType::Skeleton ? createSkeleton(options) : createScrollLayer(options, type);
    } else if (auto* button = dynamic_cast<KZButton*>(node)) {
        // Buttons are tested before sprites because a KZButton is also a KZSprite; the other way
        // round, its pressed and disabled pictures and its title would never be read.
        readButtonOptions(options, *button);
    } else if (auto* sprite = dynamic_cast<KZSprite*>(node)) {
        showPicture(*sprite, getJsonOptionsPath(options, "fileNameData"));
        readPictureOptions(options, *sprite);
    } else if (auto* label = dynamic_cast<Label*>(node)) {
        type == JsonNodeType::BitmapLabel ? readBitmapLabelOptions(options, *label) : readLabelOptions(options, *label);
    } else if (auto* panel = dynamic_cast<KZLayer*>(node); panel && type == JsonNodeType::Layer) {
        readPanelOptions(options, *panel);
    }
    if (!node) {
        return nullptr;
    }

    readGeneralOptions(options, *node);
    // The touch area lies about the anchor, which is only known now.
    if (auto* skeleton = dynamic_cast<KZSkeletonAnimation*>(node); skeleton && hasOwnSize(options)) {
        skeleton->setTouchAbleSize(readSize(options));
    }
    // Saved after all options are applied, so that the stored state is the one from the file.
    if (KZBase* base = convertToKZBase(node)) {
        base->saveCurrentProperties();
    }
    // The root keeps its name and is not registered among its own sub nodes.
    if (node != this) {
        node->setName(options.getString("name"));
        addSubNode(node->getName(), node);
    }
    return node;
}

Node* KZLayerJson1x::createScrollLayer(const Json& options, JsonNodeType type) {
    const bool horizontal = options.getInt("direction") != kVerticalDirection;
    auto* scroll =
        dynamic_cast<KZScrollLayer*>(createJsonNodeByType(options.getString("name"), type, {}, {}, horizontal));
    if (!scroll) {
        return nullptr;
    }
    scroll->setContentSize(readSize(options));
    if (Json_getBool(options, "editorClipAble", false)) {
        scroll->setClipArea({}, false);
    }
    scroll->setPageMode(type == JsonNodeType::PageView);
    return scroll;
}

Node* KZLayerJson1x::createSkeleton(const Json& options) {
    const std::optional<Json> properties = readSkeletonProperties(options);
    if (!properties) {
        return nullptr;
    }
    auto* skeleton = dynamic_cast<KZSkeletonAnimation*>(
        createJsonNodeByType(options.getString("name"), JsonNodeType::Skeleton, properties->getString("JsonFile"),
                             properties->getString("AtlasFile")));
    if (!skeleton) {
        return nullptr;
    }
    if (const std::string skin = properties->getString("Skin"); !skin.empty()) {
        skeleton->setSkin(skin);
    }
    if (const std::string animation = properties->getString("Animation"); !animation.empty()) {
        skeleton->playAnimation(animation, Json_getBool(*properties, "AniLoop", false));
    }
    return skeleton;
}

// The flag holds for the whole file, so one layout cannot mix sheet frames with single picture
// files. An empty name keeps the present picture.
void KZLayerJson1x::showPicture(KZSprite& sprite, const std::string& name) const {
    if (name.empty()) {
        return;
    }
    if (m_usesSpriteSheets) {
        sprite.initWithSpriteFrameName(name);
    } else {
        sprite.initWithFile(name, true);
    }
}

void KZLayerJson1x::readButtonOptions(const Json& options, KZButton& button) const {
    if (const std::string normal = getJsonOptionsPath(options, "normalData"); !normal.empty()) {
        button.setNormalFileName(normal);
        showPicture(button, normal);
    }
    if (const std::string pressed = getJsonOptionsPath(options, "pressedData"); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        button.noClickMoveEffect();
    }
    if (const std::string disabled = getJsonOptionsPath(options, "disabledData"); !disabled.empty()) {
        button.setDisabledFileName(disabled);
    }
    // Tests the type and not the content, so an empty text still sets a title, while a missing
    // text or font sets none.
    if (options["text"].isString() && options["fontName"].isString()) {
        button.setTitle(options.getString("text"), options.getString("fontName"),
                        options.getFloat("fontSize", kDefaultFontSize), readColor(options, "textColor"));
    }
    readPictureOptions(options, button);
}

void KZLayerJson1x::readAllJsonAnimation(const Json& json) {
    m_animations.clear();
    for (const Json& animation : json["actionlist"]) {
        if (animation["name"].isString() && !animation["actionnodelist"].empty()) {
            // If two actions share a name, the later one in the file replaces the earlier.
            m_animations.insert_or_assign(animation.getString("name"), KZJsonAnimation(animation, *this));
        }
    }
}

KZActionTimeline* KZLayerJson1x::playAllAnimation(bool stopFirst, bool, Node*, const PlayCallback&) {
    for (auto& [name, animation] : m_animations) {
        animation.playAnimation(stopFirst);
    }
    return nullptr;
}

// An unknown name is logged and otherwise ignored; stopAnimation passes over it silently.
KZActionTimeline* KZLayerJson1x::playAnimation(const std::string& name, bool stopFirst, bool, Node*,
                                               const PlayCallback&) {
    if (const auto found = m_animations.find(name); found != m_animations.end()) {
        found->second.playAnimation(stopFirst);
    } else {
        logMissing("animation", name);
    }
    return nullptr;
}

void KZLayerJson1x::stopAnimation(const std::string& name) {
    if (const auto found = m_animations.find(name); found != m_animations.end()) {
        found->second.stopAnimation();
    }
}

void KZLayerJson1x::stopAllAnimation() {
    for (auto& [name, animation] : m_animations) {
        animation.stopAnimation();
    }
}

bool KZLayerJson1x::isAnimationLoop(const std::string& name) const {
    return m_animations.contains(name) && m_animations.at(name).isLoop();
}

// The contains check comes first because at() throws for an unknown name, which here simply counts
// as not playing.
bool KZLayerJson1x::isAnimationPlaying(const std::string& name) const {
    return m_animations.contains(name) && m_animations.at(name).isAnimationPlaying();
}

float KZLayerJson1x::getAnimationDuration(const std::string& name) const {
    return m_animations.contains(name) ? m_animations.at(name).getDuration() : 0.f;
}

} // namespace ravok
