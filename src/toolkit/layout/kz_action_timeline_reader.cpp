// Reads the "Animation" and "AnimationList" blocks of a layout file.

#include <algorithm>
#include <array>

#include "platform/files/json.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_inner_action_frame.h"
#include "toolkit/layout/layout_values.h"

namespace ravok {
namespace {

using Property = Timeline::Property;

/// Scales, skews and anchor points are written like positions.
KeyFrame readPositionFrame(const Json& json) {
    return {.vector = parseJsonPosition(json)};
}

// A key without "Value" makes the node visible.
KeyFrame readVisibleFrame(const Json& json) {
    return {.number = Json_getBool(json, "Value", true)};
}

KeyFrame readColorFrame(const Json& json) {
    return {.color = parseJsonColor(json["Color"])};
}

KeyFrame readEventFrame(const Json& json) {
    return {.text = json.getString("Value")};
}

// Only the type "Normal" takes its text from "Path"; every other type takes it from "Plist".
KeyFrame readTextureFrame(const Json& json) {
    const Json& file = json["TextureFile"];
    return {.text = file.getString(file.getString("Type") == "Normal" ? "Path" : "Plist")};
}

KeyFrame readAlphaFrame(const Json& json) {
    return {.number = getChannel(json, "Value")};
}

KeyFrame readZOrderFrame(const Json& json) {
    return {.number = json.getInt("Value")};
}

// Packs type, animation name and frame index into a cue object, because such a key starts
// something instead of holding a value to blend. A type name other than the two tested here
// becomes `SingleFrame`, the one type for which the cue uses the index.
KeyFrame readInnerActionFrame(const Json& json) {
    using Type = KZInnerActionFrame::Type;
    const std::string typeName = json.getString("InnerActionType");
    const Type type = typeName == "LoopAction"     ? Type::Loop
                      : typeName == "NoLoopAction" ? Type::NoLoop
                                                   : Type::SingleFrame;
    // The key has to be spelled exactly as the files spell it. If it is not found, the cue falls
    // back to the whole animation and nothing is logged.
    return {.cue = std::make_shared<KZInnerActionFrame>(
                type, json.getString("CurrentAniamtionName", KZInnerActionFrame::kAllAnimations),
                json.getInt("SingleFrameIndex"))};
}

struct PropertyFormat {
    std::string_view name;
    Property property;
    KeyFrame (*readFrame)(const Json&);
};

// `readTimeline` searches this table by name, so a new property needs a row here and a higher
// count. A count above the number of rows would leave a row with an empty name and a null
// `readFrame`.
constexpr std::array<PropertyFormat, 11> kFormats{{
    {"VisibleForFrame", Property::Visible, readVisibleFrame},
    {"Position", Property::Position, readPositionFrame},
    {"Scale", Property::Scale, readPositionFrame},
    {"RotationSkew", Property::RotationSkew, readPositionFrame},
    {"CColor", Property::Color, readColorFrame},
    {"FrameEvent", Property::Event, readEventFrame},
    {"FileData", Property::Texture, readTextureFrame},
    {"Alpha", Property::Opacity, readAlphaFrame},
    {"AnchorPoint", Property::AnchorPoint, readPositionFrame},
    {"ZOrder", Property::ZOrder, readZOrderFrame},
    {"ActionValue", Property::Cue, readInnerActionFrame},
}};

void readFrameEasingData(KeyFrame& frame, const Json& json) {
    // The frame then keeps the easing it was constructed with.
    if (!json.has("EasingData")) {
        return;
    }
    const int type = json["EasingData"].getInt("Type");
    // The number is cast straight to `Easing`, which makes the order of the enumerators part of
    // the file format: one inserted in the middle would change the easing of existing layouts.
    if (type >= 0 && type <= static_cast<int>(Easing::BounceInOut)) {
        frame.easing = static_cast<Easing>(type);
        return;
    }
    // Any other type (usually -1) is a curve drawn by hand.
    for (const Json& point : json["Points"]) {
        frame.curve.push_back(point.getFloat("X"));
        frame.curve.push_back(point.getFloat("Y"));
    }
}

// Gives nothing for a property that is not in `kFormats`; the caller then skips that timeline and
// still loads the others.
std::optional<Timeline> readTimeline(const Json& json) {
    const auto format = std::ranges::find(kFormats, json.getString("Property"), &PropertyFormat::name);
    if (format == kFormats.end()) {
        return std::nullopt;
    }
    std::vector<KeyFrame> frames;
    for (const Json& frameJson : json["Frames"]) {
        // `readFrame` fills in only the value that belongs to the property. Index, tween and
        // easing are read the same way for every property, so they are set here afterwards,
        // through a reference that holds only until the next `emplace_back`.
        KeyFrame& frame = frames.emplace_back(format->readFrame(frameJson));
        frame.index = frameJson.getInt("FrameIndex");
        frame.tween = Json_getBool(frameJson, "Tween", true);
        readFrameEasingData(frame, frameJson);
    }
    return Timeline(json.getInt("ActionTag"), format->property, std::move(frames));
}

} // namespace

// A duration below one frame counts as no animation, even if timelines are listed. Named ranges
// come from "AnimationList", which lies beside the "Animation" block and not inside it.
KZActionTimeline* KZActionTimeline::createActionTimeline(const Json& content) {
    const Json& animation = content["Animation"];
    if (animation.getInt("Duration") < 1) {
        return nullptr;
    }
    KZActionTimeline* action = create();
    action->setFrameCount(animation.getInt("Duration"));
    action->setTimeSpeed(animation.getFloat("Speed", 1.f));
    for (const Json& range : content["AnimationList"]) {
        action->addRange({range.getString("Name"), range.getInt("StartIndex"), range.getInt("EndIndex")});
    }
    for (const Json& json : animation["Timelines"]) {
        if (auto timeline = readTimeline(json)) {
            action->addTimeline(std::move(*timeline));
        }
    }
    return action;
}

} // namespace ravok
