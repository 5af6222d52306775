/*
 * Keeps one latest screenshot for the whole process, either as a captured image or as the name of
 * a file, and offers it as a texture, an image or a saved file. Capturing draws a node into a
 * render texture, releases the previous screenshot and stores the new image; the texture is then
 * made from that image through the texture cache. Saving reads the same stored screenshot, so a
 * capture or a file must have been set first.
 */
#include "platform/core/process_state.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "platform/scene/parallax_node.h"
#include "platform/scene/render_texture.h"
#include "toolkit/utils/kz_graphics.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {

namespace {

constexpr const char* kScreenshotKey = "_K_KZ_SC";
// The visible size times the view's scale may fall a hair short of the window's whole pixels.
constexpr float kPixelSlack = 0.01f;

/// A captured picture or the name of a file, never both.
struct Screenshot {
    Image image;
    std::string file;
};

Screenshot& lastScreenshot() {
    static Screenshot screenshot;
    return screenshot;
}

const ProcessState::Reset s_reset([] { lastScreenshot() = {}; });

const char* extensionOf(bool jpg) {
    return jpg ? ".jpg" : ".png";
}

} // namespace

Texture* KZUtils::captureScreen(Node* node, const Rect& rect, bool frameSize) {
    const Director& director = Director::instance();
    // A width of zero stands for the whole visible area, which is how the overload without a
    // rectangle asks for it.
    const Rect area = rect.size.width == 0.f ? director.getVisibleRect() : rect;
    const float scale = frameSize ? director.getFrameSize().width / director.getVisibleSize().width : 1.f;
    RenderTexture* target = RenderTexture::create(static_cast<int>(area.size.width * scale + kPixelSlack),
                                                  static_cast<int>(area.size.height * scale + kPixelSlack), true);
    if (!node || !target) {
        return nullptr;
    }

    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();
    const Vec2 nodeScale{node->getScaleX(), node->getScaleY()};
    // The node is changed for the length of the drawing so that the area's corner falls on the
    // target's origin. With an area starting at (100, 50) and a scale of 2, the node moves to
    // (-200, -100).
    node->setAnchorPoint({});
    node->setScale(nodeScale.x * scale, nodeScale.y * scale);
    node->setPosition(-area.origin * scale);
    // These shared values tell other code that a capture is running and how far the node was
    // moved. They must be set before drawing starts, and the flag and the parallax offset are put
    // back right after it.
    s_isCaptureScreen = true;
    s_isCaptureScreenFrameSize = frameSize;
    s_isCaptureScreenOffset = node->getPosition();
    ParallaxNode::setVisitPositionOffset(-s_isCaptureScreenOffset);

    target->begin();
    target->drawNode(*node);
    target->end();

    s_isCaptureScreen = false;
    ParallaxNode::setVisitPositionOffset({});
    // Every property changed above is restored here, so a new early return between the two blocks
    // would leave the node displaced.
    node->setAnchorPoint(anchor);
    node->setScale(nodeScale.x, nodeScale.y);
    node->setPosition(position);
    return captureScreenFromRender(target);
}

Texture* KZUtils::captureScreen(Node* node, bool frameSize) {
    return captureScreen(node, {}, frameSize);
}

Texture* KZUtils::captureScreenFromRender(RenderTexture* renderTexture) {
    if (!renderTexture) {
        return nullptr;
    }
    // The old texture sits in the cache under the same key as the new one. If it stayed,
    // getLastScreenShotTexture would find it and return the old picture.
    releaseLastScreenShot();
    lastScreenshot().image = renderTexture->newImage();
    return getLastScreenShotTexture();
}

Texture* KZUtils::captureScreenFromFile(const std::string& file) {
    // The name is copied before the release because the caller may have passed a reference to the
    // stored name, which the release empties.
    Screenshot incoming{.file = file};
    releaseLastScreenShot();
    lastScreenshot() = std::move(incoming);
    return getLastScreenShotTexture();
}

void KZUtils::releaseLastScreenShot() {
    const Screenshot old = std::exchange(lastScreenshot(), {});
    TextureCache::instance().removeTexture(old.file.empty() ? kScreenshotKey : old.file);
}

Texture* KZUtils::getLastScreenShotTexture() {
    TextureCache& cache = TextureCache::instance();
    const Screenshot& last = lastScreenshot();
    if (last.image.isEmpty()) {
        return last.file.empty() ? nullptr : cache.addImage(last.file);
    }
    // A change of scene may have purged it.
    Texture* cached = cache.findTexture(kScreenshotKey);
    return cached ? cached : cache.addImage(last.image, kScreenshotKey);
}

Image* KZUtils::getLastScreenShotImage() {
    // The pointer leads into the shared screenshot, so the next capture or release changes what it
    // shows. A screenshot set from a file gives null.
    Image& image = lastScreenshot().image;
    return image.isEmpty() ? nullptr : &image;
}

bool KZUtils::saveLastScreenShot(const std::string& path, bool jpg, bool unpremultiply) {
    const Screenshot& last = lastScreenshot();
    if (!last.image.isEmpty()) {
        // The alpha change is made on a copy, which leaves the stored image as it was for later
        // textures and saves.
        Image copy = last.image;
        if (unpremultiply) {
            KZGraphics::unblendAlpha(copy);
        }
        return copy.saveToFile(path, jpg);
    }
    // A PNG wanted as JPG has to be decoded and written anew. Any other file is copied as it is,
    // and unpremultiply has no effect on files.
    if (jpg && last.file.ends_with(".png")) {
        const std::optional<Image> image = Image::load(last.file);
        return image && image->saveToFile(path, true);
    }
    return !last.file.empty() && FileSystem::instance().copy(last.file, path);
}

std::string KZUtils::saveLastScreenShot(bool jpg, bool unpremultiply) {
    const std::string folder = getTemporaryFolderPath();
    // The name is fixed, so each save replaces the previous one of the same format.
    const std::string path = folder + "screenshot" + extensionOf(jpg);
    return !folder.empty() && saveLastScreenShot(path, jpg, unpremultiply) ? path : std::string();
}

std::string KZUtils::saveLastScreenShotToSystemAlbum(const std::string& albumName, bool jpg, bool unpremultiply) {
    const std::string folder = callaction_retstr(HostAction::AlbumFolder, albumName);
    // Slashes are taken out of the album's name so that it can't add folders to the file's path.
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + ravok::replaceAll(albumName, "/", "") +
                             getSystemYMDHMS() + extensionOf(jpg);
    // A host that has no album answers nothing, and the picture must not end up wherever the game was started.
    const bool saved = !folder.empty() && saveLastScreenShot(path, jpg, unpremultiply);
    if (saved) {
        callaction_void(HostAction::AddToAlbum, path);
    }
    // Sent after success and failure alike, so the host learns that the attempt is over.
    // AddToAlbum goes out before it, and only for a saved picture.
    callaction_void(HostAction::AlbumSaveFinished);
    return saved ? path : std::string();
}

} // namespace ravok
