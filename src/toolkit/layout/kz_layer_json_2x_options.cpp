// Applies the options of each kind of node in a newer-generation layout file.

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/files/json.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/label.h"
#include "platform/scene/nine_slice_sprite.h"
#include "platform/scene/particle_system.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_layer_json_2x.h"
#include "toolkit/layout/layout_values.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/sprites/kz_sprite_image_view.h"

namespace ravok {
namespace {

constexpr int kDefaultFontSize = 14;
/// Rounding in a file lets the two skews of a plain rotation drift apart by up to this much.
constexpr float kSkewToleranceDegrees = 0.25f;

// The values of "ComboBoxIndex".
constexpr int kSolidBackground = 1;
constexpr int kGradientBackground = 2;

// Applies what the kinds have in common. readJsonNodeOptions calls this after the reader of the
// kind, so the node passed in is the final one, possibly a replacement, and its content size is
// settled when the touch area is taken from it.
void readJsonNodeOptionsGeneral(const Json& json, Node& node, JsonNodeType type) {
    node.setTag(json.getInt("Tag", Node::kNoTag));
    node.setAnchorPoint(parseJsonAnchorPoint(json["AnchorPoint"]));
    // A layer with an anchor point other than (0, 0) in the file has to be placed by that anchor,
    // so the flag that would ignore it is cleared. At (0, 0) there is nothing to offset and the
    // flag stays as it was.
    if (type == JsonNodeType::Layer && node.getAnchorPoint() != Vec2{}) {
        node.setIgnoreAnchorPointForPosition(false);
    }
    node.setPosition(parseJsonPosition(json["Position"]));
    const Vec2 scale = parseJsonScale(json["Scale"]);
    node.setScale(scale.x, scale.y);

    const float rotation = Json_getFloatRound2(json, "Rotation");
    // A missing skew falls back to the plain rotation, so a file with just Rotation 30 gives 30
    // for both.
    const float skewX = json.has("RotationSkewX") ? Json_getFloatRound2(json, "RotationSkewX") : rotation;
    const float skewY = json.has("RotationSkewY") ? Json_getFloatRound2(json, "RotationSkewY") : rotation;
    // Nearly equal skews are made the same, which keeps a plain rotation free of distortion: 30
    // and 30.2 become 30 and 30. At 30 and 30.25 the difference is no longer below the tolerance,
    // so both values are kept.
    node.setRotationSkew(skewX, std::abs(skewX - skewY) < kSkewToleranceDegrees ? skewX : skewY);

    // A label has already taken the same member into its text style in readJsonNodeOptionsLabel,
    // so it is not given a node colour as well. Bitmap labels are a type of their own and do get
    // their colour here.
    if (type != JsonNodeType::Label) {
        node.setColor(parseJsonColor(json["CColor"]));
    }
    // Missing means visible, but a member that is present and not a boolean reads as false and
    // hides the node.
    node.setVisible(Json_getBool(json, "VisibleForFrame", true));
    node.setOpacity(getChannel(json, "Alpha"));
    KZActionTimeline::setActionTagOf(&node, json.getInt("ActionTag"));

    // The rest applies to nodes that convert to KZBase; for others the work ends here.
    KZBase* base = KZBase::convertToKZBase(&node);
    if (!base) {
        return;
    }
    base->setUserString(json.getString("UserData"));
    // What counts is that the member is a string, even an empty one; the name itself is not stored
    // here.
    if (json["CallBackName"].isString()) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        // The rectangle is built from the content size of this moment, which is why the size must
        // be read before the general options.
        base->setCustomizeTouchRect({{}, node.getContentSize()}, true);
    }
}

// The file gives an origin and a size, not four margins. Layer backgrounds and image views share
// this reading.
Rect readCapInsets(const Json& json) {
    return {json.getFloat("Scale9OriginX"), json.getFloat("Scale9OriginY"), json.getFloat("Scale9Width"),
            json.getFloat("Scale9Height")};
}

// Gives null when the layer has no colour background. One alpha, BackColorAlpha, goes into
// whichever colours are used, so both ends of a gradient are equally opaque.
Node* createColorBackground(const Json& json, const Size& size) {
    const auto color = [&](const char* key) {
        return Color4::from(parseJsonColor(json[key]), getChannel(json, "BackColorAlpha"));
    };
    Node* background = nullptr;
    if (const int kind = json.getInt("ComboBoxIndex"); kind == kSolidBackground) {
        background = ColorLayer::create(color("SingleColor"));
    } else if (kind == kGradientBackground) {
        // The direction is written with the members of a scale, so it is read by that parser, and
        // a missing vector becomes (1, 1).
        background = GradientLayer::create(color("FirstColor"), color("EndColor"), parseJsonScale(json["ColorVector"]));
    } else {
        // Any other index means that no colour was chosen, which is a normal case and is not
        // logged.
        return nullptr;
    }
    background->setContentSize(size);
    // The caller places the background by its centre. For a layer of 200 by 100 that is the point
    // (100, 50), and the background covers the layer exactly only if its anchor point is
    // respected.
    background->setIgnoreAnchorPointForPosition(false);
    return background;
}

// Gives null both when no picture is named and when the named one cannot be made into a sprite;
// the second case is logged.
Node* createImageBackground(const Json& json, const Size& size) {
    const std::string file = parseJsonFilePath(json["FileData"]);
    if (file.empty()) {
        return nullptr;
    }
    Sprite* background = nullptr;
    // A plain picture is not given the layer's size, so a smaller one sits in the middle of the
    // layer. Only the nine-slice variant is stretched to fill it.
    if (!Json_getBool(json, "Scale9Enable", false)) {
        background = Sprite::create(file);
    } else if (NineSliceSprite* sliced = NineSliceSprite::create(file)) {
        sliced->setContentSize(size);
        sliced->setCapInsets(readCapInsets(json));
        background = sliced;
    }
    if (!background) {
        logMissing("file", file);
    }
    return background;
}

// Also used for scroll layers, which take their size, clipping and backgrounds from the same
// members. A node that is not a KZLayer, or a null one, is handed back untouched.
Node* readJsonNodeOptionsLayer(const Json& json, Node* node) {
    auto* layer = dynamic_cast<KZLayer*>(node);
    if (!layer) {
        return node;
    }
    const std::optional<Size> givenSize = parseJsonSize(json["Size"]);
    // Without a Size the layer keeps the content size it has, while the clip area and the
    // backgrounds below work with 0 by 0.
    const Size size = givenSize.value_or(Size{});
    if (givenSize) {
        layer->setContentSize(size);
    }
    if (Json_getBool(json, "ClipAble", false)) {
        layer->setClipArea({{}, size}, false);
    }
    // Both backgrounds may be present. They share depth 0, so the order of this list is what puts
    // the picture over the colour.
    for (Node* background : {createColorBackground(json, size), createImageBackground(json, size)}) {
        if (background) {
            background->setAnchorPoint(kAnchorCentre);
            background->setPosition(size.centre());
            layer->getProtectedNode()->addChild(background, 0, KZLayer::kBackgroundTag);
        }
    }
    return layer;
}

Node* readJsonNodeOptionsSprite(const Json& json, Node* node) {
    if (Json_getBool(json, "EditorOnly", false)) {
        return nullptr;
    }
    // The placeholder has no picture but still receives the name, position and other general
    // options afterwards, so code that looks it up can use its place.
    if (Json_getBool(json, "LayoutOnly", false)) {
        return Node::create();
    }
    if (auto* sprite = dynamic_cast<KZSprite*>(node)) {
        // Without a file the sprite keeps the picture it has; the flips and the blend function are
        // applied either way.
        if (const std::string file = parseJsonFilePath(json["FileData"]); !file.empty()) {
            sprite->initWithFile(file, true);
        }
        sprite->setFlippedX(Json_getBool(json, "FlipX", false));
        sprite->setFlippedY(Json_getBool(json, "FlipY", false));
        sprite->setBlendFunc(parseJsonBlendFunc(json["BlendFunc"]));
    }
    return node;
}

// Builds on the sprite reader, so the node can come back as null or as a plain placeholder. The
// cast then fails and that result is passed on as it is.
Node* readJsonNodeOptionsImageView(const Json& json, Node* node) {
    node = readJsonNodeOptionsSprite(json, node);
    if (auto* view = dynamic_cast<KZSpriteImageView*>(node)) {
        // The size is applied after the picture from FileData has been loaded, so that the size
        // given in the layout replaces that of the picture.
        if (const auto size = parseJsonSize(json["Size"])) {
            view->setContentSize(*size);
        }
        if (Json_getBool(json, "Scale9Enable", false)) {
            view->setCapInsets(readCapInsets(json));
            view->setScale9Enabled(true);
        }
    }
    return node;
}

// The normal picture is loaded into the button at once and also remembered by name; the disabled
// and pressed ones are handed over just as names.
void readButtonImages(const Json& json, KZButton& button) {
    const std::string normal = parseJsonFilePath(json["NormalFileData"]);
    if (!normal.empty()) {
        button.initWithFile(normal, true);
        button.setNormalFileName(normal);
    }
    if (const std::string disabled = parseJsonFilePath(json["DisabledFileData"]); !disabled.empty()) {
        button.setDisabledFileName(disabled);
    }
    if (const std::string pressed = parseJsonFilePath(json["PressedFileData"]); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        // The click effect is dropped when a pressed picture shows the click instead. With a.png
        // for both states, or with no normal picture, nothing would visibly change, so the effect
        // stays.
        if (!normal.empty() && pressed != normal) {
            button.noClickMoveEffect();
        }
    }
}

// Goes through the image view reader first for size and slicing, then adds the state pictures, the
// title and the enabled state. A dropped or placeholder node fails the cast and is returned
// unchanged.
Node* readJsonNodeOptionsButton(const Json& json, Node* node) {
    node = readJsonNodeOptionsImageView(json, node);
    auto* button = dynamic_cast<KZButton*>(node);
    if (!button) {
        return node;
    }
    readButtonImages(json, *button);

    const std::string text = json.getString("ButtonText");
    const auto fontSize = static_cast<float>(json.getInt("FontSize", kDefaultFontSize));
    const Color3 color = parseJsonColor(json["TextColor"]);
    if (const std::string font = parseJsonFilePath(json["FontResource"]); !font.empty()) {
        button->setTitle(text, font, fontSize, color);
    } else {
        // With no font named, text, size and colour are set one by one, so that the font the
        // button already has is left alone.
        button->setTitle(text);
        button->setTitleFontSize(fontSize);
        button->setTitleColor(color);
    }
    button->setEnabled(Json_getBool(json, "DisplayState", true), true);
    return button;
}

// Starts from the label's present style, changes what the file describes and applies the result in
// one call, so fields that are not touched here keep their values.
Node* readJsonNodeOptionsLabel(const Json& json, Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) {
        return node;
    }
    TextStyle style = label->getStyle();
    // Size counts as the text box only when the file says it was set by hand; otherwise the
    // present dimensions stay.
    if (Json_getBool(json, "IsCustomSize", false)) {
        style.dimensions = parseJsonSize(json["Size"]).value_or(style.dimensions);
    }
    style.hAlignment = parseJsonTextHAlignment(json["HorizontalAlignmentType"]);
    style.vAlignment = parseJsonTextVAlignment(json["VerticalAlignmentType"]);
    style.fontSize = static_cast<float>(json.getInt("FontSize", kDefaultFontSize));
    style.fontFile = parseJsonFilePath(json["FontResource"]);
    // The outline is tied to a font file: a label without one gets no outline, even if
    // OutlineEnabled is true.
    if (!style.fontFile.empty() && Json_getBool(json, "OutlineEnabled", false)) {
        style.outlineColor = Color4::from(parseJsonColor(json["OutlineColor"]));
        style.outlineWidth = json.getFloat("OutlineSize", 1.f);
    }
    if (Json_getBool(json, "ShadowEnabled", false)) {
        style.shadowColor = Color4::from(parseJsonColor(json["ShadowColor"]));
        style.shadowOffset = {json.getFloat("ShadowOffsetX", 2.f), json.getFloat("ShadowOffsetY", -2.f)};
    }
    style.color = Color4::from(parseJsonColor(json["CColor"]));
    label->setStyle(style);
    label->setString(json.getString("LabelText"));
    return label;
}

// A missing font leaves the label's present one in place; the text is set in both cases.
Node* readJsonNodeOptionsBMFont(const Json& json, Node* node) {
    if (auto* label = dynamic_cast<Label*>(node)) {
        if (const std::string font = parseJsonFilePath(json["LabelBMFontFile_CNB"]); !font.empty()) {
            label->setBMFontFile(font);
        }
        label->setString(json.getString("LabelText"));
    }
    return node;
}

} // namespace

// Reads one entry: first the options of its kind, then the name, then the general options, and
// last the registration. The result can differ from the node passed in, and null means that the
// entry produces no node. Entries of unknown type come back unnamed and unregistered.
Node* KZLayerJson2x::readJsonNodeOptions(const Json& json, Node* node, JsonNodeType type) {
    if (type == JsonNodeType::Unknown) {
        return node;
    }
    node = readOptionsOfKind(json, node, type);
    if (!node) {
        return nullptr;
    }
    // The name has to be set before the registration below, which reads it back from the node.
    node->setName(json.getString("Name"));
    readJsonNodeOptionsGeneral(json, *node, type);
    // The root of the layout is this object itself, and it must not be listed among its own
    // sub-nodes.
    if (node != this) {
        addSubNode(node->getName(), node);
    }
    return node;
}

// Some readers fill in the given node. Those for skeletons, scrolling views, particles and tile
// maps ignore it and create their own, because they need a file or a direction at creation; these
// get the name as an argument, since setName runs later.
Node* KZLayerJson2x::readOptionsOfKind(const Json& json, Node* node, JsonNodeType type) {
    const std::string name = json.getString("Name");
    switch (type) {
    case JsonNodeType::Layer:
        return readJsonNodeOptionsLayer(json, node);
    case JsonNodeType::Sprite:
        return readJsonNodeOptionsSprite(json, node);
    case JsonNodeType::ImageView:
        return readJsonNodeOptionsImageView(json, node);
    case JsonNodeType::Button:
        return readJsonNodeOptionsButton(json, node);
    case JsonNodeType::Label:
        return readJsonNodeOptionsLabel(json, node);
    case JsonNodeType::BitmapLabel:
        return readJsonNodeOptionsBMFont(json, node);
    case JsonNodeType::Skeleton:
        return readJsonNodeOptionsSkeleton(json, name);
    case JsonNodeType::ScrollView:
    case JsonNodeType::ListView:
    case JsonNodeType::PageView:
        return readJsonNodeOptionsScrollLayer(json, name, type);
    case JsonNodeType::Particle:
        return readJsonNodeOptionsParticle(json, name);
    case JsonNodeType::NestedLayout:
        return readJsonNodeOptionsLayerJson(json, node);
    case JsonNodeType::TileMap:
        return readJsonNodeOptionsTMXTiledMap(json, name);
    case JsonNodeType::Unknown:
        break;
    }
    return node;
}

// Honours the same two placeholder flags as sprites, and the preload scan skips skeletons by the
// same flags.
Node* KZLayerJson2x::readJsonNodeOptionsSkeleton(const Json& json, const std::string& name) {
    if (Json_getBool(json, "EditorOnly", false)) {
        return nullptr;
    }
    if (Json_getBool(json, "LayoutOnly", false)) {
        return Node::create();
    }
    const std::string file = parseJsonFilePath(json["JsonFile"]);
    // The atlas is not named in the file but derived: hero.json goes with hero.atlas.
    Node* node = createJsonNodeByType(name, JsonNodeType::Skeleton, file, companionFile(file, ".json", ".atlas"));
    if (auto* skeleton = dynamic_cast<KZSkeletonAnimation*>(node)) {
        if (const std::string skin = json.getString("Skin"); !skin.empty()) {
            skeleton->setSkin(skin);
        }
        // A named animation starts by itself and loops unless AutoPlay or Loop says otherwise. The
        // skin is chosen before it starts.
        if (const std::string animation = json.getString("Animation");
            !animation.empty() && Json_getBool(json, "AutoPlay", true)) {
            skeleton->playAnimation(animation, Json_getBool(json, "Loop", true));
        }
    }
    return node;
}

Node* KZLayerJson2x::readJsonNodeOptionsScrollLayer(const Json& json, const std::string& name, JsonNodeType type) {
    // The member's name depends on the kind of view. Any value other than "Vertical" makes the
    // view horizontal.
    const bool vertical =
        json.getString(type == JsonNodeType::ScrollView ? "ScrollDirectionType" : "DirectionType") == "Vertical";
    Node* node = readJsonNodeOptionsLayer(json, createJsonNodeByType(name, type, {}, {}, !vertical));
    if (auto* scroll = dynamic_cast<KZScrollLayer*>(node)) {
        // This has to follow the layer reader, which is what puts the backgrounds into the
        // protected node.
        if (scroll->hasProtectedNode()) {
            scroll->lockLayerJsonBackground();
        }
        scroll->setPageMode(type == JsonNodeType::PageView);
    }
    return node;
}

Node* KZLayerJson2x::readJsonNodeOptionsParticle(const Json& json, const std::string& name) {
    Node* node = createJsonNodeByType(name, JsonNodeType::Particle, parseJsonFilePath(json["FileData"]));
    if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
        // The layout decides the blending: it replaces what the system was created with, and a
        // missing BlendFunc sets the parser's default.
        particles->setBlendFunc(parseJsonBlendFunc(json["BlendFunc"]));
    }
    return node;
}

Node* KZLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Json& json, const std::string& name) {
    return createJsonNodeByType(name, JsonNodeType::TileMap, parseJsonFilePath(json["FileData"]));
}

// Loads another layout into the given node and passes down the chain of files it is nested in, so
// that a cycle is found at any depth.
Node* KZLayerJson2x::readJsonNodeOptionsLayerJson(const Json& json, Node* node) {
    auto* nested = dynamic_cast<KZLayerJson2x*>(node);
    const std::string file = parseJsonFilePath(json["FileData"]);
    // When the node is this very object, loading into it would start this layout afresh from
    // within its own reading.
    if (!nested || nested == this || file.empty()) {
        return node;
    }
    nested->m_outerFiles = m_outerFiles;
    nested->m_outerFiles.push_back(getJsonFileName());
    // If a.json nests b.json and that nests a.json again, the chain is a, b when a is met the
    // second time. The null result drops that node; without this check the loading would recurse
    // without end.
    if (std::ranges::find(nested->m_outerFiles, file) != nested->m_outerFiles.end()) {
        logError("Layout", "%s contains itself", file.c_str());
        return nullptr;
    }
    nested->initFromJsonFile(file);
    return nested;
}

} // namespace ravok
