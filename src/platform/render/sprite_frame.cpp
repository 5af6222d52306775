/*
 * Reads sprite sheet descriptions and keeps their frames in one map by name, shared by all sheets.
 * The property list is loaded first, then the image, and frames are stored only if both are
 * usable. Each stored frame holds a reference to its sheet's texture, so the texture lives at
 * least as long as the frames cut from it.
 */
#include "platform/render/sprite_frame.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/strings.h"
#include "platform/files/property_list.h"
#include "platform/render/texture_cache.h"

#include <array>

namespace ravok {

namespace {

constexpr const char* kLogTag = "SpriteFrameCache";

// Emptying the map also drops the texture references; the cache object itself stays.
const ProcessState::Reset s_reset([] { SpriteFrameCache::instance().removeAllSpriteFrames(); });

/// The numbers of a text such as "{{2,4},{30,40}}"; those that it lacks are 0.
std::array<float, 4> numbersOf(const Json& frame, std::string_view key, std::string_view newerKey) {
    // The text under the newer key is the fallback for the older one, so lists with either
    // spelling are read alike.
    const std::string text = frame.getString(key, frame.getString(newerKey));
    // Without its braces the text is a flat list: "{{2,4},{30,40}}" becomes 2, 4, 30, 40. Pieces
    // after the fourth are ignored.
    const std::vector<std::string> pieces = split(replaceAll(replaceAll(text, "{", ""), "}", ""), ",");
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; i < std::min(pieces.size(), numbers.size()); ++i) {
        numbers[i] = parseFloat(trim(pieces[i]));
    }
    return numbers;
}

SpriteFrame readFrame(const Json& frame, Texture* texture) {
    const auto rect = numbersOf(frame, "frame", "textureRect");
    const auto offset = numbersOf(frame, "offset", "spriteOffset");
    const auto source = numbersOf(frame, "sourceSize", "spriteSourceSize");
    const Size size{rect[2], rect[3]};
    const Size originalSize{source[0], source[1]};
    // A frame that gives no original size counts as untrimmed and takes the size of its rect.
    return {texture,
            {{rect[0], rect[1]}, size},
            frame.getBool("rotated", frame.getBool("textureRotated")),
            {offset[0], offset[1]},
            originalSize.isEmpty() ? size : originalSize};
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static auto* const cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile, const std::string& imageFile) {
    const std::optional<Json> sheet = loadPropertyList(plistFile);
    Texture* texture = sheet ? TextureCache::instance().addImage(imageFile) : nullptr;
    // The order matters: a texture implies that the list was loaded, so `sheet` is dereferenced
    // only when it has a value.
    if (!texture || !(*sheet)["frames"].isObject()) {
        logError(kLogTag, "%s and %s are not a sprite sheet", plistFile.c_str(), imageFile.c_str());
        return false;
    }
    for (const Json& frame : (*sheet)["frames"]) {
        addSpriteFrame(frame.key(), readFrame(frame, texture));
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(const std::string& name, SpriteFrame frame) {
    // A later frame of the same name replaces the earlier one in place, so pointers from
    // findSpriteFrame() then show the new frame.
    m_frames[name] = std::move(frame);
}

const SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found != m_frames.end() ? &found->second : nullptr;
}

} // namespace ravok
