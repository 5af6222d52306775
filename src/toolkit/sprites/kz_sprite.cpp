/*
 * Puts an image on a sprite and swaps it for a placeholder or for a variant of the same file. The
 * recorded name m_fileName drives this: suffix changes compute a new name from it, and
 * loadRecordedImage turns it into a frame lookup, a background load or an immediate one. Loads by
 * name begin in beginLoad, whose running number lets a late background result find out that it has
 * been overtaken. Reloads go through keepingPose, so anchor and flips survive.
 */
#include "toolkit/sprites/kz_sprite.h"

#include "platform/core/log.h"
#include "platform/files/file_system.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/texture_cache.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kPlaceholderFile = "base/none.png";

Texture* loadWithoutPremultiplying(const std::string& file) {
    // Under a key of its own, so that no other sprite of the file gets these pixels. A rewritten file gets a new one.
    const std::string path = FileSystem::instance().fullPath(file);
    // Revision 2 of a file at a/b.png gives the key a/b.png#straight2.
    const std::string key = path + "#straight" + std::to_string(FileSystem::instance().revision(path));
    if (Texture* cached = TextureCache::instance().findTexture(key)) {
        return cached;
    }
    Image::setPremultiplyAlphaOff();
    std::optional<Image> image = Image::load(file);
    // The switch is not tied to one image, so it goes back on before the result is looked at; a
    // failed load must not leave it off.
    Image::setPremultiplyAlphaOn();
    return image ? TextureCache::instance().addImage(std::move(*image), key) : nullptr;
}

Texture* loadTexture(const std::string& file, bool premultiplied) {
    Texture* texture = premultiplied ? TextureCache::instance().addImage(file) : loadWithoutPremultiplying(file);
    if (!texture) {
        logMissing("file", file);
    }
    return texture;
}

Rect wholeOf(const Texture* texture) {
    return {{}, texture->size()};
}

} // namespace

KZSprite* KZSprite::create() {
    return createWithInit<KZSprite>();
}

KZSprite* KZSprite::create(const std::string& file, bool premultiplied) {
    KZSprite* sprite = create();
    return sprite->initWithFile(file, premultiplied) ? sprite : nullptr;
}

KZSprite* KZSprite::spriteWithoutLoad(const std::string& file) {
    KZSprite* sprite = create();
    // The name comes first: loadLazySpriteTexture records it again with the unloaded mark, and
    // loadSpriteTexture fetches it later.
    sprite->setSpriteFileName(file);
    sprite->loadLazySpriteTexture();
    return sprite;
}

KZSprite* KZSprite::createWithTexture(Texture* texture, const std::string& name) {
    KZSprite* sprite = create();
    sprite->setSpriteFileName(name);
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

KZSprite* KZSprite::createWithSpriteFrame(const SpriteFrame* frame) {
    KZSprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

KZSprite* KZSprite::createWithSpriteFrameName(const std::string& name) {
    KZSprite* sprite = create();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

KZSprite* KZSprite::createWithSpriteFrame() {
    KZSprite* sprite = create();
    // Later loads by name now search the frame cache instead of reading a file.
    sprite->m_frameBased = true;
    return sprite;
}

KZSprite::KZSprite() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void KZSprite::beginLoad(const std::string& file, bool loaded) {
    m_fileName = file;
    m_loaded = loaded;
    // Unloading counts as well. If a background load has number 4 and the sprite is then unloaded,
    // the number becomes 5 and the result of load 4 is dropped.
    ++m_loadNumber;
}

bool KZSprite::initWithFile(const std::string& file, bool premultiplied) {
    // Name and loaded mark are set even if the file then fails, so loadSpriteTexture(bool) will
    // not try it again.
    beginLoad(file, true);
    Texture* texture = loadTexture(file, premultiplied);
    return texture && showImage(texture, wholeOf(texture));
}

bool KZSprite::initWithFile(const std::string& file, const Rect& rect, bool premultiplied) {
    beginLoad(file, true);
    Texture* texture = loadTexture(file, premultiplied);
    return texture && showImage(texture, rect);
}

bool KZSprite::initWithSpriteFrameName(const std::string& name) {
    m_fileName = name;
    const SpriteFrame* frame = SpriteFrameCache::instance().findSpriteFrame(name);
    if (!frame) {
        logMissing("sprite frame", name);
    }
    // A null frame still goes on: the load is counted and the sprite marked as frame-based before
    // false comes back.
    return initWithSpriteFrame(frame);
}

bool KZSprite::initWithSpriteFrame(const SpriteFrame* frame) {
    beginLoad(m_fileName, true);
    m_frameBased = true;
    return frame && Sprite::initWithSpriteFrame(frame);
}

bool KZSprite::showImage(Texture* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

// Reads anchor and flips before the reload and writes them back after it, so a reload that resets
// them goes unnoticed.
template <class Reload>
void KZSprite::keepingPose(Reload reload) {
    const Vec2 anchor = getAnchorPoint();
    const bool flippedX = isFlippedX();
    const bool flippedY = isFlippedY();
    reload();
    setAnchorPoint(anchor);
    setFlippedX(flippedX);
    setFlippedY(flippedY);
}

void KZSprite::loadSpriteTexture(bool async) {
    if (!m_loaded) {
        loadRecordedImage(async, true);
    }
}

void KZSprite::loadSpriteTexture(const std::string& file, bool async, bool premultiplied) {
    m_fileName = file;
    loadRecordedImage(async, premultiplied);
}

void KZSprite::loadRecordedImage(bool async, bool premultiplied) {
    beginLoad(m_fileName, true);
    if (m_frameBased) {
        keepingPose([this] { initWithSpriteFrameName(m_fileName); });
    } else if (async && loadsInBackground()) {
        // Keeps the sprite alive for as long as the callback exists, and captures the number that
        // beginLoad gave out above.
        const auto onLoaded = [self = RefPtr(this), number = m_loadNumber](Texture* texture) {
            if (self->m_loadNumber == number) {
                self->asyncLoadCallback(texture);
            }
        };
        TextureCache::instance().addImageAsync(m_fileName, onLoaded, [file = m_fileName] { logMissing("file", file); });
    } else {
        asyncLoadCallback(loadTexture(m_fileName, premultiplied));
    }
}

void KZSprite::asyncLoadCallback(Texture* texture) {
    // On null the old picture stays, though m_fileName already holds the new name.
    if (texture) {
        keepingPose([&] { showImage(texture, wholeOf(texture)); });
    }
}

void KZSprite::loadLazySpriteTexture() {
    beginLoad(m_fileName, false);
    if (Texture* texture = loadTexture(kPlaceholderFile, true)) {
        showImage(texture, wholeOf(texture));
    }
}

void KZSprite::unloadSpriteTexture() {
    if (m_loaded) {
        keepingPose([this] { loadLazySpriteTexture(); });
    }
}

void KZSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) {
    // Such a suffix says that extra is a whole file name of its own, so nothing is built from
    // m_fileName.
    if (suffix.starts_with(kWholeFileSuffix)) {
        loadSpriteTexture(extra, async);
    } else if (!m_fileName.empty()) {
        swapImage(KZUtils::addFileSuffix(m_fileName, suffix, extra), async);
    }
}

void KZSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    // A whole-file variant has no suffix to cut off, so its way back is the normal file name.
    if (!suffix.starts_with(kWholeFileSuffix)) {
        swapImage(KZUtils::removeFileSuffix(m_fileName, suffix), async);
    } else if (!normalFileName().empty()) {
        loadSpriteTexture(normalFileName(), async);
    }
}

void KZSprite::swapImage(const std::string& file, bool async) {
    // An unchanged name starts no load, so repeated calls neither fetch the image again nor
    // overtake a load under way.
    if (file != m_fileName) {
        loadSpriteTexture(file, async);
    }
}

void KZSprite::setEnabled(bool enabled, bool children) {
    KZBase::setEnabled(enabled, children);
    const ImageSuffix& disabled = disabledSuffix();
    if (disabled.suffix.empty()) {
        return;
    }
    if (enabled) {
        // Loaded at once rather than in the background, so the picture changes together with the
        // state.
        loadSpriteTextureRemoveSuffix(disabled.suffix, false);
    } else {
        loadSpriteTextureAddSuffix(disabled.suffix, disabled.extra, false);
    }
}

KZBase* KZSprite::clone(bool copyAll, bool cloneOthers) {
    KZSprite* copy = create();
    if (getTexture()) {
        copy->setSpriteFrame(getSpriteFrame());
    }
    copyStateTo(copy, copyAll);
    cloneContentsInto(copy, copyAll, cloneOthers);
    return copy;
}

// Sets the fields directly instead of through beginLoad, so no load starts. A clone of a
// placeholder stays unloaded and can still fetch its file with loadSpriteTexture.
void KZSprite::copyStateTo(KZSprite* copy, bool copyAll) const {
    copy->m_fileName = m_fileName;
    copy->m_frameBased = m_frameBased;
    copy->m_loaded = m_loaded;
    copyProperties(this, copy, copyAll);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(getBlendFunc());
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());
}

} // namespace ravok
