// Pictures put on slots while the game runs: clothes, blink frames, whatever the child has painted.

#include "toolkit/skeleton/kz_skeleton_animation.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/render/texture.h"
#include "platform/skeleton/atlas.h"
#include "toolkit/skeleton/kz_named_textures.h"

namespace ravok {
namespace {

constexpr const char* kRegionName = "kzattachment";
// The name is registered only while one texture is being put on a slot and then reused for the
// next, so it says nothing about which texture a slot shows.
constexpr const char* kTemporaryTextureName = "_slotTextureKey_";

} // namespace

// The sizes go in as "%f" text. For a 64 by 32 image, flipped, `size` stays 64, 32 while `orig`
// becomes 64, -32 and `offset` 0, -32; unflipped, `orig` is 64, 32 and `offset` 0, 0. The region
// name has to match the one `setSlotTexture` looks up afterwards.
std::string KZSkeletonAnimation::slotAtlasText(const std::string& image, const std::string& pixelFormat, Size size,
                                               bool flipped) {
    const std::string width = strFormat("%f", static_cast<double>(size.width));
    const std::string height = strFormat("%f", static_cast<double>(size.height));
    const std::string shownHeight = strFormat("%f", static_cast<double>(flipped ? -size.height : size.height));
    return "\n" + image + "\nformat: " + pixelFormat + "\nfilter: Linear,Linear\nrepeat: none\n" + kRegionName +
           "\n  rotate: false\n  xy: 0, 0\n  size: " + width + ", " + height + "\n  orig: " + width + ", " +
           shownHeight + "\n  offset: 0, " + (flipped ? shownHeight : "0") + "\n  index: -1\n";
}

void KZSkeletonAnimation::setSlotTexture(const std::string& slot, const std::string& image,
                                         const std::string& pixelFormat, bool flipped) {
    Slot* target = requireSlot(slot);
    if (!target) {
        return;
    }
    Texture* texture = KZNamedTextures::loadPage(image);
    if (!texture) {
        logMissing("file", image);
        return;
    }
    // Textures are compared, not file names, since textures passed in directly all arrive under
    // one temporary name. The slot must also still be showing our attachment: if something else
    // has replaced it, the picture is built and set again.
    if (const auto old = m_slotImages.find(target); old != m_slotImages.end()) {
        const Attachment& shown = old->second.attachment;
        if (target->attachment() == &shown && shown.region->page->texture == texture &&
            old->second.flipped == flipped) {
            return;
        }
    }

    const Attachment* setup = getSkeleton().findSetupAttachment(*target);
    // The setup picture comes first so that repeated changes keep measuring from the same frame.
    // The current picture serves only when the slot has no setup one.
    const Attachment* frame = setup ? setup : target->attachment();
    if (!frame || frame->kind != Attachment::Kind::Region) {
        logMissing("setup picture of slot", slot);
        return;
    }
    std::shared_ptr<Atlas> atlas = Atlas::parse(slotAtlasText(image, pixelFormat, texture->size(), flipped), "", image);
    const AtlasRegion* region = atlas ? atlas->findRegion(kRegionName) : nullptr;
    if (!region || !atlas->attachTextures(KZNamedTextures::loadPage)) {
        return;
    }
    // Built before it takes the old one's place, because `frame` may be the old one.
    SlotImage fresh{std::move(atlas), Attachment::makeRegion(kRegionName, *region, frame->placement, frame->size),
                    flipped};
    // The slot keeps a bare pointer into the map entry. That holds because `unordered_map` does
    // not move its elements when it grows, and the entry's atlas keeps alive the region that the
    // attachment points to.
    target->setAttachment(&(m_slotImages[target] = std::move(fresh)).attachment);
}

void KZSkeletonAnimation::setSlotTexture(const std::string& slot, Texture* texture, bool flipped) {
    if (texture) {
        // The other overload finds the texture by name, both directly and when the atlas attaches
        // its pages, so the name must stay registered until that call returns.
        KZNamedTextures::add(kTemporaryTextureName, texture);
        setSlotTexture(slot, kTemporaryTextureName, kPixelFormat, flipped);
        KZNamedTextures::remove(kTemporaryTextureName);
    }
}

void KZSkeletonAnimation::clearSlotTexture(const std::string& slot) {
    if (Slot* target = requireSlot(slot)) {
        // The slot lets go first, because it may be pointing at the attachment that the erase
        // destroys.
        target->setAttachment(nullptr);
        m_slotImages.erase(target);
    }
}

void KZSkeletonAnimation::disposeSlotAttachment(const std::string& slot) {
    // A missing slot gives null, which is never a key here, so the search finds nothing.
    const auto found = m_slotImages.find(requireSlot(slot));
    // The entry outlives a change of picture made elsewhere, so the slot's pointer decides whether
    // our picture is the one on show.
    if (found != m_slotImages.end() && found->first->attachment() == &found->second.attachment) {
        clearSlotTexture(slot);
    }
}

bool KZSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const Image* image) {
    const Slot* target = requireSlot(slot);
    const Attachment* picture = target ? pickAttachment(*target, attachment) : nullptr;
    if (!picture || !picture->region || !picture->region->page->texture) {
        return false;
    }
    const AtlasRegion& region = *picture->region;
    // Region measures are floats, so they are rounded: 31.9999 becomes 32, where a plain cast
    // would give 31 and turn away an image that fits.
    const auto pixels = [](float length) { return static_cast<int>(std::lround(length)); };
    const int width = pixels(region.size.width);
    const int height = pixels(region.size.height);
    if (image && (image->width() != width || image->height() != height)) {
        return false;
    }
    return region.page->texture->replaceRegion(pixels(region.topLeft.x), pixels(region.topLeft.y),
                                               image ? *image : Image(width, height));
}

bool KZSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const std::string& imageFile) {
    const std::optional<Image> image = Image::load(imageFile);
    if (!image) {
        logMissing("file", imageFile);
        return false;
    }
    return setSlotAttachmentTexture(slot, attachment, &*image);
}

} // namespace ravok
