#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/sprite.h"
#include "toolkit/touch/kz_node.h"

namespace ravok {

/// The toolkit's image node. It remembers its file, so it can stand in with a placeholder until the image is wanted,
/// and swap to the file's selected or disabled variant and back.
///
/// A file that cannot be loaded is reported with `logMissing`; hold a `MissingAllowed` where that is an answer.
class KZSprite : public KZNode<Sprite> {
public:
    static KZSprite* create();
    /// Null when the file cannot be loaded. Without `premultiplied` the pixels are used as the file stores them.
    static KZSprite* create(const std::string& file, bool premultiplied = true);
    static KZSprite* spriteWithFile(const std::string& file) { return create(file); }
    /// Shows the placeholder until `loadSpriteTexture`.
    static KZSprite* spriteWithoutLoad(const std::string& file);
    static KZSprite* createWithTexture(Texture* texture, const std::string& name = {});
    static KZSprite* createWithSpriteFrame(const SpriteFrame* frame);
    static KZSprite* createWithSpriteFrameName(const std::string& name);
    /// An empty sprite that will take its file name for the name of a frame.
    static KZSprite* createWithSpriteFrame();

    KZSprite();

    bool initWithFile(const std::string& file, bool premultiplied = true);
    bool initWithFile(const std::string& file, const Rect& rect, bool premultiplied = true);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(const SpriteFrame* frame) override;

    const std::string& getSpriteFileName() const { return m_fileName; }
    /// Only records the name.
    void setSpriteFileName(const std::string& file) { m_fileName = file; }
    /// False while the placeholder stands in. An image counts as loaded from the moment it is asked for.
    bool isSpriteLoaded() const { return m_loaded; }

    /// Loads the recorded file unless it is loaded. Anchor, colour, opacity and flips stay.
    void loadSpriteTexture(bool async) override;
    /// Loads another file. When that fails, the old picture stays.
    void loadSpriteTexture(const std::string& file, bool async, bool premultiplied = true);
    /// A lone file name would turn into the `async` flag.
    void loadSpriteTexture(const char* file) = delete;
    void loadLazySpriteTexture();
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    /// Also swaps to the disabled image, if there is one, and back.
    void setEnabled(bool enabled, bool children) override;
    KZBase* clone(bool copyAll, bool cloneOthers) override;
    KZInstanceType getKZInstanceType() const override { return KZInstanceType::Sprite; }

protected:
    /// Puts `rect` of the texture on screen. Every image that comes from a file arrives here.
    virtual bool showImage(Texture* texture, const Rect& rect);
    virtual bool loadsInBackground() const { return true; }
    /// Gives a clone this sprite's file, touch settings and look, but not its picture.
    void copyStateTo(KZSprite* copy, bool copyAll) const;

private:
    /// Overtakes any load that is still under way.
    void beginLoad(const std::string& file, bool loaded);
    void loadRecordedImage(bool async, bool premultiplied);
    void asyncLoadCallback(Texture* texture);
    void swapImage(const std::string& file, bool async);
    template <class Reload>
    void keepingPose(Reload reload);

    std::string m_fileName;
    std::uint32_t m_loadNumber = 0;
    bool m_loaded = true;
    bool m_frameBased = false;
};

} // namespace ravok
