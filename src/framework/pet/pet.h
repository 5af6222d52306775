#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {

struct Touch;

/// One of the five pets. Its animations say when it blinks, and the pet answers with the lashes, lids and eye shadow
/// that the child has chosen; its eyes can follow a finger; and it wears the outfits of `PetDressManager`.
///
/// It listens to its own skeleton's events. A scene that installs another listener passes them on to
/// `petEventListener`.
class Pet : public KZSkeletonAnimation {
public:
    /// Lash styles, and eye shadows, of each pet.
    static constexpr int m_eachPetEyeNumber = 6;
    /// An attachment's size over that of a picture drawn for it at full size.
    static constexpr float m_exportScale = 0.62f;

    /// When a new pet gets the pictures of its blink.
    enum class EyePictures {
        Now,
        /// Only with `loadEyePicturesAhead`: a pet that may never be shown holds none.
        Later,
    };

    /// The pixels of a pet's own pictures. Those put on its slots, such as outfits, have their own.
    enum class Resolution {
        Full,
        /// Half as many each way: the same to see wherever the pet is shown at less than half its size, for a quarter
        /// of the memory.
        Half,
    };

    /// The path of a pet's skeleton and atlas, without the extension.
    static std::string getSkeletonFile(int tag, Resolution resolution = Resolution::Full);
    /// Whether a pet at this scale shows each pixel of its half-resolution pictures on at least one of the screen's.
    static bool looksTheSameAtHalf(float scale);

    // Null when the skeleton cannot be loaded. `scale` is not applied.
    static Pet* createByTag(int tag, EyePictures eyes = EyePictures::Now, Resolution resolution = Resolution::Full);
    static Pet* createWithFile(const std::string& base, float scale, int tag);
    static Pet* createWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale, int tag);
    static Pet* createWithData(KZSkeletonData* data, int tag, EyePictures eyes = EyePictures::Now);

    Pet(KZSkeletonData& data, int tag);

    static float getExportScale() { return m_exportScale; }
    int getPetTag() const { return m_petTag; }
    void setPetTag(int tag);
    void setShadowVisible(bool visible);

    // Eyes. A new style shows from the next blink on.

    /// The lashes: 1 to 6 are the pet's ordinary styles and 7 is its special one.
    int getDefaultEyeSlotTag() const { return m_eyeSlotTag; }
    void setDefaultEyeSlotTag(int tag);
    /// 1 to 6; with 0, blinking leaves the eye-shadow slots alone.
    int getDefaultEyeShadowSlotTag() const { return m_eyeShadowSlotTag; }
    void setDefaultEyeShadowSlotTag(int tag);
    /// Picture numbers of the eyeballs; 0 leaves one as it is.
    void setEyeBall(int left, int right);

    /// Whether the animations' eye events make the pet blink.
    bool getOpenEyeAutoChangeSlot() const { return m_blinks; }
    void setOpenEyeAutoChangeSlot(bool on) { m_blinks = on; }
    /// The eyes stay shut until `openEye`.
    void closeEye();
    void openEye(bool autoChange);

    /// Loads every frame of the blink on the loader thread. Until they have all come, the animations' eye events leave
    /// the eyes as they are, so that no picture loads in the middle of a blink.
    void loadEyePicturesAhead();

    void petEventListener(int track, const SkeletonEvent& event);
    void changeEyeEventListener(int track, const SkeletonEvent& event);
    /// Shows a blink frame ("1" open to "3" shut) on one eye, unless blinking is off.
    void autochangeEyeSlot(const std::string& frame, bool left);

    /// Looks towards the finger until `doEyeEnd`.
    void doEyeMove(const Touch& touch);
    void doEyeEnd();

    // Outfits

    int getDressGroupTag() const { return m_dressGroupTag; }
    void setDressGroupTag(int tag) { m_dressGroupTag = tag; }
    /// A street outfit, not the one in which it came last time.
    void randPetDress();
    /// The outfit of a saved salon pet.
    void loadPetDress(int dressGroupTag);
    /// The salon gown.
    void loadGameDress();

private:
    struct EyeStruct {
        Bone* eyeball = nullptr;
        const Bone* eye = nullptr;
        Vec2 rest;   ///< Of the eyeball, in the skeleton's space.
        Vec2 centre; ///< The same in the node's space.
    };
    struct SlotPicture {
        std::string slot;
        std::string file;
    };

    void initEyes();
    void initShowSlot();
    static void updateEye(Vec2 point, const EyeStruct& eye);
    void showEyeFrame(const std::string& frame, bool thenBlink);
    int lashStyle() const;
    std::vector<SlotPicture> eyePictures(int frame, bool left) const;
    std::vector<std::string> eyePictureFiles() const;
    void holdEyePictures();

    int m_petTag;
    int m_eyeSlotTag = 1;
    int m_eyeShadowSlotTag = 0;
    int m_dressGroupTag = 0;
    bool m_blinks = true;
    std::vector<EyeStruct> m_eyes;
    /// Every frame of a blink, so that none is loaded, or purged from the cache, in the middle of one.
    std::vector<RefPtr<Texture>> m_eyeTextures;
    /// The frames of `loadEyePicturesAhead` that have come so far. Dropped by a newer choice of eyes, or with the pet,
    /// which leaves the answers still to come with nowhere to go.
    struct EyeLoad {
        int waiting = 0;
        std::vector<RefPtr<Texture>> textures;
    };
    std::shared_ptr<EyeLoad> m_eyeLoad;
};

} // namespace ravok
