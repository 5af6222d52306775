#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/skeleton/skeleton_node.h"
#include "toolkit/touch/kz_node.h"

namespace ravok {

class Image;
class KZSkeletonData;
class Texture;

/// A touchable skeleton: the pets, the hint hand, most tools. On top of `SkeletonNode` (skins, listeners, hit shapes)
/// it tells where slots and bones are, fades slots, shows other pictures on them and carries nodes along on bones.
///
/// A slot, bone or animation that does not exist is reported with `logMissing`; setters then do nothing and getters
/// answer zeros.
class KZSkeletonAnimation : public KZNode<SkeletonNode> {
public:
    static constexpr const char* kPixelFormat = "RGBA8888";

    // All give null when the skeleton or its pictures cannot be loaded.

    /// From `base`.json and `base`.atlas, through the cache. Cached skeletons are shared, so `scale` is not applied.
    static KZSkeletonAnimation* createWithFile(const std::string& base, float scale = 1.f);
    static KZSkeletonAnimation* createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                               float scale = 1.f);
    /// Reads a copy of its own, with every length times `scale`.
    static KZSkeletonAnimation* createWithFile(const std::string& jsonFile, std::shared_ptr<Atlas> atlas, float scale);
    static KZSkeletonAnimation* createWithOwnData(const std::string& jsonFile, const std::string& atlasFile,
                                                  float scale);
    static KZSkeletonAnimation* createWithData(KZSkeletonData* data);
    static KZSkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data);

    /// For subclasses. Check `data.attachTextures()` first.
    explicit KZSkeletonAnimation(KZSkeletonData& data);
    explicit KZSkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const std::string& getSkeletonDataFile() const { return m_skeletonDataFile; }
    void setSkeletonDataFile(const std::string& file) { m_skeletonDataFile = file; }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    void setAtlasFile(const std::string& file) { m_atlasFile = file; }
    bool isOwnsSkeletonData() const { return m_ownsSkeletonData; }

    // Playing

    /// Replaces what the track plays, and ends reverse play. Null for an unknown animation.
    TrackEntry* playAnimation(const std::string& name, bool loop = false, int track = 0);
    TrackEntry* addAnimation(const std::string& name, bool loop = false, int track = 0, float delaySeconds = 0.f);
    /// Plays on track 0 from the end backwards, by making the whole node's time scale -1.
    TrackEntry* playAnimationReverse(const std::string& name, bool loop = false);
    void stopAnimation(int track = 0) { clearTrack(track); }
    void stopAllAnimation() { clearTracks(); }
    void pauseAllAnimation() { setTimeScale(0.f); }
    void resumeAllAnimation(float timeScale = 1.f) { setTimeScale(timeScale); }
    static void pauseAnimation(TrackEntry* entry) { resumeAnimation(entry, 0.f); }
    static void resumeAnimation(TrackEntry* entry, float timeScale = 1.f);
    static void seekAnimation(TrackEntry* entry, float seconds);
    void setAnimationMix(const std::string& from, const std::string& to, float seconds) { setMix(from, to, seconds); }
    /// The same mix from each of the animations to each other one.
    void setAnimationMix(const std::vector<std::string>& names, float seconds);

    bool isSkeletonAniCompleted(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    /// Empty when the track is.
    std::string getPlayingAnimationName(int track = 0) const;
    /// The animation last started on the track, also after it has ended.
    std::string getAnimationName(int track = 0) const;
    // Quiet: null when the skeleton has no such animation or event.
    const SkeletonAnimation* getAnimation(const std::string& name) const;
    const std::string* getEvent(const std::string& name) const;
    /// When the animation first fires the event (with that text, if one is given); -1 for never. A timeline index
    /// other than -1 looks only in that timeline of the animation: its channels, its attachment channels and its draw
    /// order come first, one timeline each, and its events last, in one timeline.
    float getAnimationEventTime(const std::string& animation, const std::string& event, const char* text = nullptr,
                                int timelineIndex = -1) const;

    // Where slots and bones are. A slot is where its bone is.

    Vec2 getBonePosition(const std::string& bone) const;
    Vec2 getBoneWorldPosition(const std::string& bone) const;
    Vec2 getSlotPosition(const std::string& slot) const;
    Vec2 getSlotWorldPosition(const std::string& slot) const;
    /// Where the slot's bone lies in the slot's picture, as a fraction of the picture.
    Vec2 getSlotAnchorPoint(const std::string& slot) const;
    /// What a sprite needs to cover the slot's picture. `position` is in the parent's space, for an unscaled node.
    void getSlotInfo(const std::string& slot, Vec2& anchor, Vec2& position, Size& size, float& rotation) const;

    // Slot opacity

    /// A running fade goes on from the new value.
    void setSlotOpacity(const std::string& slot, std::uint8_t opacity);
    /// 255 for a missing slot.
    std::uint8_t getSlotOpacity(const std::string& slot) const;
    /// Replaces the slot's running fade. Does nothing at all without a duration or when the slot has that opacity.
    void slotFadeTo(const std::string& slot, float seconds, std::uint8_t opacity);
    void slotFadeIn(const std::string& slot, float seconds) { slotFadeTo(slot, seconds, 255); }
    void slotFadeOut(const std::string& slot, float seconds) { slotFadeTo(slot, seconds, 0); }
    void stopSlotFadeTo(const std::string& slot);
    void clearSlotFadeTo() { m_slotFades.clear(); }

    // Slot pictures. They belong to this node alone and are stretched over the slot's setup picture.

    /// An image that cannot be loaded leaves the slot as it is. Setting the one it shows costs nothing.
    void setSlotTexture(const std::string& slot, const std::string& image,
                        const std::string& pixelFormat = kPixelFormat, bool flipped = false);
    /// The slot keeps the texture alive and shows whatever is drawn into it later.
    void setSlotTexture(const std::string& slot, Texture* texture, bool flipped = false);
    /// Leaves the slot empty.
    void clearSlotTexture(const std::string& slot);
    /// Empties the slot only if it shows a picture set by `setSlotTexture`.
    void disposeSlotAttachment(const std::string& slot);
    /// The atlas of a slot picture: one region, "kzattachment", the whole image of that size. Flipped, it is upside
    /// down.
    static std::string slotAtlasText(const std::string& image, const std::string& pixelFormat, Size size, bool flipped);
    /// Overwrites an attachment's pixels in its atlas page, for every node that shows them: with an image of exactly
    /// their size, or with transparency. An empty `attachment` is the one that the slot shows, or else its setup one.
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const Image* image);
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const std::string& imageFile);

    // Nodes that follow the skeleton after each update, wherever they are in the scene. They are held weakly.

    bool bindNodeToBone(Node* node, const std::string& bone, Vec2 offset = {}, bool followRotation = false,
                        float rotationOffset = 0.f, bool followScale = false, float scaleFactor = 1.f);
    /// Follows the centre of a picture; `attachment` is as for `setSlotAttachmentTexture`.
    bool bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment = {},
                                  bool followRotation = false, bool followScale = false, Vec2 offset = {},
                                  float rotationOffset = 0.f, float scaleFactor = 1.f);
    void removeBindNode(Node* node);

    // Geometry and cloning

    /// Takes touches in a fixed rectangle about the anchor, in place of the box round the pose.
    void setTouchAbleSize(Size size);
    Rect getBoundingBox() const override;
    Size getContentScaleSize() const override;
    Rect getContentRectInNode() const override;
    Rect getContentRectInWorld() const override;

    KZInstanceType getKZInstanceType() const override { return KZInstanceType::Skeleton; }
    /// In the setup pose, on the same skeleton data.
    KZSkeletonAnimation* clone(bool copyAll, bool cloneOthers) override;
    /// Without the children, and without the properties unless `withProperties`.
    KZSkeletonAnimation* cloneWithSkeletonData(bool withProperties, bool copyAll);

    void update(float dt) override;

protected:
    void onAnimationStateEvent(const TrackNotice& notice) override;
    void showGray(bool on) override;

private:
    struct Binding {
        WeakPtr<Node> node;
        const Bone* bone = nullptr;
        Placement onBone; ///< The attachment's, copied, since a slot's picture can be replaced.
        Vec2 offset;
        bool followRotation = false;
        float rotationOffset = 0.f;
        bool followScale = false;
        float scaleFactor = 1.f;
    };
    struct SlotFade {
        Slot* slot = nullptr;
        float alphaPerSecond = 0.f;
        float targetAlpha = 0.f;
    };
    struct SlotImage {
        std::shared_ptr<Atlas> atlas;
        Attachment attachment;
        bool flipped = false;
    };

    Vec2 rootPosition() const;
    const Attachment* pickAttachment(const Slot& slot, const std::string& name) const;
    void updateBindings();
    void placeBoundNode(const Binding& binding, Node& node, float worldRotation, Vec2 worldScale) const;
    void updateSlotFades(float dt);

    std::string m_skeletonDataFile;
    std::string m_atlasFile;
    bool m_ownsSkeletonData = false;
    RefPtr<KZSkeletonData> m_cachedData; ///< Tells the cache that the skeleton is in use.
    const Bone* m_rootBone = nullptr;
    std::unordered_map<const Slot*, SlotImage> m_slotImages;
    std::vector<Binding> m_bindings;
    std::vector<SlotFade> m_slotFades;
    std::map<int, std::string> m_startedAnimations;
};

} // namespace ravok
