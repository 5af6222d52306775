#pragma once

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

#include <string>
#include <unordered_map>

namespace ravok {

/// One picture on a sprite sheet.
struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;            ///< Pixels from the sheet's top left; the size is the picture's own, also when rotated.
    bool rotated = false; ///< Stored turned a quarter clockwise.
    Vec2 offset;          ///< From the centre of the untrimmed picture to the centre of `rect`, y up.
    Size originalSize;    ///< Before the transparent border was trimmed.
};

/// The frames of all loaded sprite sheets, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds the frames that a sheet's property list describes. False, with a log line, when either file is unusable.
    bool addSpriteFramesWithFile(const std::string& plistFile, const std::string& imageFile);
    void addSpriteFrame(const std::string& name, SpriteFrame frame);
    /// Null when no sheet has it.
    const SpriteFrame* findSpriteFrame(const std::string& name) const;
    void removeAllSpriteFrames() { m_frames.clear(); }

private:
    std::unordered_map<std::string, SpriteFrame> m_frames;
};

} // namespace ravok
