/*
 * Turns a skeleton's JSON into `SkeletonData`, checking it on the way. Small helpers read one
 * value each and throw `Malformed` when a rule is broken; `Reader` uses them to fill the data
 * section by section, replacing names by indices. `readSkeleton` catches the exception and hands
 * back null with the message, so a caller gets either a complete skeleton or none. `loadSkeleton`
 * adds reading the file and logging.
 */
#include "platform/skeleton/skeleton_reader.h"

#include <limits>
#include <numeric>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/files/json.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_data.h"

namespace ravok {
namespace {

// Far beyond any real length, angle or time, and small enough that sums and products of such numbers stay finite.
constexpr double kLargestNumber = 1e6;

/// Unwinds the reader from wherever the file is wrong; never leaves `readSkeleton`.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The subject, when there is one, is quoted after the rule, as in: no such bone: "arm".
void require(bool holds, const char* rule, const std::string& subject = {}) {
    if (!holds) {
        throw Malformed(subject.empty() ? rule : rule + (": \"" + subject + '"'));
    }
}

// The limit itself is allowed. NaN is refused as well, because no comparison with it holds.
float number(const Json& value) {
    require(value.isNumber() && std::abs(value.asDouble()) <= kLargestNumber, "a number is needed", value.key());
    return value.asFloat();
}

// Only an absent value takes the fallback; one of the wrong type is still an error.
float numberOr(const Json& value, float fallback) {
    return value.isNull() ? fallback : number(value);
}

// An absent text counts as an empty one.
std::string optionalText(const Json& value) {
    require(value.isNull() || value.isString(), "a text is needed", value.key());
    return value.asString();
}

std::string name(const Json& value) {
    require(!optionalText(value).empty(), "a name is needed", value.key());
    return value.asString();
}

// An absent list or table is an empty one.
const Json& list(const Json& value) {
    require(value.isNull() || value.isArray(), "a list is needed", value.key());
    return value;
}

const Json& table(const Json& value) {
    require(value.isNull() || value.isObject(), "an object is needed", value.key());
    return value;
}

std::vector<Vec2> pairs(const Json& value, float scale) {
    // Checked before the loop, which reads two numbers at a time. With a scale of 0.5, [1, 2, 3,
    // 4] gives (0.5, 1) and (1.5, 2).
    require(list(value).size() % 2 == 0, "numbers must come in pairs", value.key());
    std::vector<Vec2> result;
    for (size_t i = 0; i < value.size(); i += 2) {
        result.push_back(Vec2{number(value.at(i)), number(value.at(i + 1))} * scale);
    }
    return result;
}

// A list holds the two control points of a Bezier curve, and a text names one of the other kinds.
// No ease at all means linear.
KeyEase ease(const Json& value) {
    if (value.isArray()) {
        const std::vector<Vec2> controls = pairs(value, 1.f);
        require(controls.size() == 2, "a Bezier ease has four numbers");
        return {KeyEase::Kind::Bezier, controls[0], controls[1]};
    }
    const std::string kind = optionalText(value);
    require(kind.empty() || kind == "linear" || kind == "step", "no such ease", kind);
    return {kind == "step" ? KeyEase::Kind::Step : KeyEase::Kind::Linear, {}, {}};
}

/// Reads a list of keys `[time, ...]`, stretching the animation to the last of them.
template <class Key, class ReadKey>
std::vector<Key> keys(const Json& value, SkeletonAnimation& animation, ReadKey readKey) {
    std::vector<Key> result;
    // Starting at 0 also refuses a negative first time. Equal times are allowed: 0.5 may follow
    // 0.5, but 0.2 may not.
    float lastTime = 0.f;
    for (const Json& key : list(value)) {
        const float time = number(list(key).at(0));
        require(time >= lastTime, "keys must be in order of time", animation.name);
        result.push_back(readKey(time, key));
        lastTime = time;
    }
    // Each list of keys can only lengthen the animation: lists ending at 1.2 and 0.8 leave it at
    // 1.2.
    animation.duration = std::max(animation.duration, lastTime);
    return result;
}

// Fills one `SkeletonData` in a single pass. The order of the sections matters: slots name bones,
// skins are sized by the slots, and animations refer to bones, slots and the attachments in the
// skins. A name is only found once its section has been read.
class Reader {
public:
    Reader(SkeletonData& data, float scale) : m_data(data), m_scale(scale) {}

    void read(const Json& root) {
        for (const Json& bone : list(table(root)["bones"])) {
            readBone(table(bone));
        }
        require(!m_data.bones.empty(), "there are no bones");
        for (const Json& slot : list(root["slots"])) {
            readSlot(table(slot));
        }
        for (const Json& skin : table(root["skins"])) {
            readSkin(table(skin));
        }
        for (const Json& event : list(root["events"])) {
            m_data.eventNames.insert(name(event));
        }
        for (const Json& animation : table(root["animations"])) {
            m_data.animations.emplace(animation.key(), readAnimation(table(animation)));
        }
    }

private:
    size_t boneIndex(const std::string& bone) const {
        // Tested first because `at` would throw an exception that `readSkeleton` does not catch.
        // While bones are being read this finds only earlier ones, which is what keeps parents
        // ahead of their children.
        require(m_data.boneIndices.contains(bone), "no such bone", bone);
        return m_data.boneIndices.at(bone);
    }

    size_t slotIndex(const std::string& slot) const {
        require(m_data.slotIndices.contains(slot), "no such slot", slot);
        return m_data.slotIndices.at(slot);
    }

    // The file's scale applies to the position alone; angles and scale factors have no length. At
    // a scale of 0.5, x = 10 becomes 5 and a rotation of 90 stays 90.
    Placement readPlacement(const Json& json) const {
        return {Vec2{numberOr(json["x"], 0.f), numberOr(json["y"], 0.f)} * m_scale,
                numberOr(json["rotation"], 0.f),
                {numberOr(json["scaleX"], 1.f), numberOr(json["scaleY"], 1.f)}};
    }

    void readBone(const Json& json) {
        BoneData bone{name(json["name"]), std::nullopt, readPlacement(json)};
        const std::string parent = optionalText(json["parent"]);
        // Both sides are true for the first bone and both false for the others, so there is
        // exactly one root and it has index 0.
        require(parent.empty() == m_data.bones.empty(), "the first bone, and no other, has no parent", bone.name);
        if (!parent.empty()) {
            bone.parent = boneIndex(parent);
        }
        // The size before `push_back` is the new bone's index. The name must be registered before
        // the bone is moved from.
        require(m_data.boneIndices.emplace(bone.name, m_data.bones.size()).second, "two bones share a name", bone.name);
        m_data.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json) {
        // Missing channels count as 255, so a colour of [200] is read as 200, 255, 255, and no
        // colour at all as white.
        const auto channel = [&](size_t index) { return toChannel(numberOr(list(json["color"]).at(index), 255.f)); };
        SlotData slot{name(json["name"]),
                      boneIndex(name(json["bone"])),
                      optionalText(json["attachment"]),
                      {channel(0), channel(1), channel(2)},
                      toChannel(numberOr(json["opacity"], 255.f)),
                      json.getBool("additive")};
        require(m_data.slotIndices.emplace(slot.name, m_data.slots.size()).second, "two slots share a name", slot.name);
        m_data.slots.push_back(std::move(slot));
    }

    void readSkin(const Json& json) {
        // One entry for each slot, named in the file or not, because `Skeleton::findAttachment`
        // and `readAttachmentChannel` index it without a check.
        Skin skin(m_data.slots.size());
        for (const Json& slot : json) {
            for (const Json& attachment : table(slot)) {
                skin[slotIndex(slot.key())].emplace(attachment.key(), readAttachment(table(attachment)));
            }
        }
        m_data.skins.emplace(json.key(), std::move(skin));
    }

    Attachment readAttachment(const Json& json) const {
        const std::string type = optionalText(json["type"]);
        // An attachment without a type is a picture.
        if (type.empty() || type == "region") {
            const AtlasRegion& region = findRegion(json);
            // Sizes default to the region's original ones and are scaled together with those from
            // the file: at a scale of 0.5, an original width of 100 gives 50, and a given width of
            // 80 gives 40. `abs` keeps the default height from being negative.
            const Size size{numberOr(json["width"], region.originalSize.width),
                            numberOr(json["height"], std::abs(region.originalSize.height))};
            return Attachment::makeRegion(json.key(), region, readPlacement(json), size * m_scale);
        }
        require(type == "polygon" || type == "mesh", "no such attachment type", type);
        Attachment attachment;
        attachment.name = json.key();
        attachment.points = pairs(json["points"], m_scale);
        require(attachment.points.size() >= 3, "a shape needs three points", json.key());
        // Only meshes set a kind and a region here; a polygon keeps the defaults of `Attachment`.
        if (type == "mesh") {
            readMesh(json, attachment);
        }
        return attachment;
    }

    void readMesh(const Json& json, Attachment& mesh) const {
        mesh.kind = Attachment::Kind::Mesh;
        // A bare pointer, so the atlas must live as long as the mesh; `SkeletonData` holds it for
        // that reason.
        mesh.region = &findRegion(json);
        mesh.uvs = pairs(json["uvs"], 1.f);
        // Corners are stored in 16 bits. With at most 65535 points the highest index is 65534,
        // which fits.
        require(mesh.points.size() <= std::numeric_limits<std::uint16_t>::max(), "too many points", mesh.name);
        require(mesh.uvs.size() == mesh.points.size(), "every point needs its uv", mesh.name);
        require(list(json["triangles"]).size() % 3 == 0, "a triangle has three corners", mesh.name);
        for (const Json& corner : json["triangles"]) {
            const float index = number(corner);
            // The range is tested on the float, since casting a negative or too large one to 16
            // bits is undefined.
            require(index >= 0.f && index < static_cast<float>(mesh.points.size()), "no such point", mesh.name);
            mesh.triangles.push_back(static_cast<std::uint16_t>(index));
        }
    }

    const AtlasRegion& findRegion(const Json& attachment) const {
        // Without a region of its own, an attachment shows the one that bears its name. Having no
        // atlas is reported like an unknown region.
        const std::string regionName = attachment.has("region") ? name(attachment["region"]) : attachment.key();
        const AtlasRegion* region = m_data.atlas ? m_data.atlas->findRegion(regionName) : nullptr;
        require(region != nullptr, "the atlas has no such region", regionName);
        return *region;
    }

    SkeletonAnimation readAnimation(const Json& json) {
        using enum Channel::Property;
        SkeletonAnimation animation;
        animation.name = json.key();
        for (const Json& bone : table(json["bones"])) {
            const size_t index = boneIndex(table(bone).key());
            // The number after the property is how many values a key holds between its time and
            // its ease.
            readChannel(bone["move"], Move, 2, index, animation);
            readChannel(bone["rotate"], Rotate, 1, index, animation);
            readChannel(bone["scale"], Scale, 2, index, animation);
        }
        for (const Json& slot : table(json["slots"])) {
            const size_t index = slotIndex(table(slot).key());
            readChannel(slot["opacity"], Opacity, 1, index, animation);
            readChannel(slot["color"], Color, 3, index, animation);
            readAttachmentChannel(slot["attachment"], index, animation);
        }
        animation.events = keys<SkeletonEvent>(json["events"], animation, [&](float time, const Json& key) {
            // `insert` gives the existing entry if there is one, so a name missing from the
            // skeleton's list of events is added and not refused.
            return SkeletonEvent{time, *m_data.eventNames.insert(name(key.at(1))).first, optionalText(key.at(2))};
        });
        animation.drawOrders = keys<DrawOrderKey>(json["order"], animation, [&](float time, const Json& key) {
            return DrawOrderKey{time, readDrawOrder(key.at(1))};
        });
        // Comes after all the keys, as it replaces the length they gave, even with a shorter one:
        // keys up to 1.2 and a duration of 1 give 1.
        animation.duration = numberOr(json["duration"], animation.duration);
        require(animation.duration >= 0.f, "the duration is negative", animation.name);
        return animation;
    }

    // A key is [time, values..., ease], so the ease stands at `valueCount + 1`. For a move, [0.5,
    // 10, 20, "step"] has its values at 1 and 2 and its ease at 3; with a scale of 0.5 they become
    // 5 and 10. Only moves are lengths and get scaled.
    void readChannel(const Json& json, Channel::Property property, size_t valueCount, size_t target,
                     SkeletonAnimation& animation) const {
        const float scale = property == Channel::Property::Move ? m_scale : 1.f;
        auto channelKeys = keys<Channel::Key>(json, animation, [&](float time, const Json& key) {
            Channel::Key result{time, {}, ease(key.at(valueCount + 1))};
            for (size_t i = 0; i < valueCount; ++i) {
                result.value[i] = number(key.at(i + 1)) * scale;
            }
            return result;
        });
        // A channel that is stored has at least one key.
        if (!channelKeys.empty()) {
            animation.channels.push_back({property, target, std::move(channelKeys)});
        }
    }

    void readAttachmentChannel(const Json& json, size_t slot, SkeletonAnimation& animation) const {
        auto channelKeys = keys<AttachmentChannel::Key>(json, animation, [&](float time, const Json& key) {
            std::string attachment = optionalText(key.at(1));
            const auto hasIt = [&](const auto& skin) { return skin.second[slot].contains(attachment); };
            // One skin with the attachment is enough, since the skin in use is chosen later. An
            // empty name hides the slot's picture and needs no match.
            require(attachment.empty() || std::ranges::any_of(m_data.skins, hasIt), "no such attachment", attachment);
            return AttachmentChannel::Key{time, std::move(attachment)};
        });
        if (!channelKeys.empty()) {
            animation.attachmentChannels.push_back({slot, std::move(channelKeys)});
        }
    }

    std::vector<size_t> readDrawOrder(const Json& json) const {
        std::vector<size_t> setupOrder(m_data.slots.size());
        std::iota(setupOrder.begin(), setupOrder.end(), 0);
        // A key without a list goes back to the setup order.
        if (json.isNull()) {
            return setupOrder;
        }
        std::vector<size_t> order;
        for (const Json& slot : list(json)) {
            order.push_back(slotIndex(name(slot)));
        }
        // Refuses missing and repeated slots alike: with three slots, 2, 0, 1 passes, but 0, 0, 1
        // and 0, 1 do not.
        require(std::ranges::is_permutation(order, setupOrder), "a draw order names every slot once");
        return order;
    }

    SkeletonData& m_data;
    float m_scale;
};

} // namespace

// On failure the half-filled data is dropped with its last pointer. `error` is written only then,
// and keeps its old value on success.
std::shared_ptr<const SkeletonData> readSkeleton(const Json& root, std::shared_ptr<Atlas> atlas, float scale,
                                                 std::string& error) {
    auto data = std::make_shared<SkeletonData>();
    data->atlas = std::move(atlas);
    try {
        Reader(*data, scale).read(root);
    } catch (const Malformed& problem) {
        error = problem.what();
        return nullptr;
    }
    return data;
}

std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& file, std::shared_ptr<Atlas> atlas, float scale,
                                                 std::string& error) {
    const std::optional<Json> root = Json::load(file);
    // `error` is left as it was here; it tells only of a file that was read but breaks a rule.
    if (!root) {
        return nullptr;
    }
    auto data = readSkeleton(*root, std::move(atlas), scale, error);
    if (!data) {
        logError("Skeleton", "%s: %s", file.c_str(), error.c_str());
    }
    return data;
}

} // namespace ravok
