/*
 * Builds a pet from cached skeleton data, blinks its eyes by swapping slot textures, and turns its
 * eyeballs towards a touch. Skeleton events pass through `petEventListener` to
 * `autochangeEyeSlot`, which shows the pictures that `eyePictures` picks from the pet tag, the eye
 * choices and the frame number. The same function feeds `eyePictureFiles`, so the textures held in
 * advance are those that a blink asks for. Changing the tag, lashes or shadow reloads that set.
 * Steering is separate: it moves the eyeball bones recorded by `initEyes` and touches no slot.
 */
#include "framework/pet/pet.h"

#include <cmath>

#include "platform/core/strings.h"
#include "platform/input/touch.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "salon/state/pet_dress_manager.h"
#include "shell/state/game_util.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {
namespace {

constexpr const char* kOpenEyeFrame = "1";
constexpr const char* kClosedEyeFrame = "3";
constexpr int kBlinkFrames = 3;
constexpr int kLaughingEyeFrame = 4; // Follows the blink frames; eye shadows do not have it.
constexpr int kSpecialLashes = 7;
/// Of the pictures in a pet's own atlas.
constexpr float kFullPixelsPerPoint = 2.f;

// An eyeball moves further towards a further finger, up to this offset at this distance (both in points).
constexpr float kEyeMaxOffset = 5.f;
constexpr float kEyeDistance = 500.f;
// An eye that an animation has carried this far from its rest is not steered: it would be pulled out of the head.
constexpr float kEyeSteerRange = 10.f;

} // namespace

// Tag 3 at half resolution gives "game/skeleton/animal/animal03_half"; the callers add ".json" and
// ".atlas".
std::string Pet::getSkeletonFile(int tag, Resolution resolution) {
    return strFormat("game/skeleton/animal/animal%02d%s", tag, resolution == Resolution::Half ? "_half" : "");
}

bool Pet::looksTheSameAtHalf(float scale) {
    return std::abs(scale) * Director::instance().getPixelsPerPoint() * kFullPixelsPerPoint <= 2.f;
}

Pet* Pet::createByTag(int tag, EyePictures eyes, Resolution resolution) {
    const std::string base = getSkeletonFile(tag, resolution);
    return createWithData(KZSkeletonDataCache::getInstance()->addSkeletonData(base + ".json", base + ".atlas"), tag,
                          eyes);
}

Pet* Pet::createWithFile(const std::string& base, float scale, int tag) {
    return createWithFile(base + ".json", base + ".atlas", scale, tag);
}

Pet* Pet::createWithFile(const std::string& jsonFile, const std::string& atlasFile, float, int tag) {
    return createWithData(KZSkeletonDataCache::getInstance()->addSkeletonData(jsonFile, atlasFile), tag);
}

// Every factory ends here. The pet comes back autoreleased, so the caller must add or retain it to
// keep it.
Pet* Pet::createWithData(KZSkeletonData* data, int tag, EyePictures eyes) {
    if (!data || !data->attachTextures()) {
        return nullptr;
    }
    Pet* pet = autoreleased<Pet>(*data, tag);
    pet->initEyes();
    if (eyes == EyePictures::Now) {
        pet->holdEyePictures();
    }
    pet->initShowSlot();
    return pet;
}

Pet::Pet(KZSkeletonData& data, int tag) : KZSkeletonAnimation(data), m_petTag(tag) {
    setSkin(strFormat("pet%02d", tag));
    setEventListener([this](int track, const SkeletonEvent& event) { petEventListener(track, event); });
}

// Lashes, lids and shadows follow the new tag; the skin is chosen in the constructor and is not
// set again here.
void Pet::setPetTag(int tag) {
    m_petTag = tag;
    holdEyePictures();
}

void Pet::loadEyePicturesAhead() {
    const std::vector<std::string> files = eyePictureFiles();
    m_eyeTextures.clear();
    if (files.empty()) {
        return;
    }
    m_eyeLoad = std::make_shared<EyeLoad>();
    // The full count is set before the first request, so an answer that comes during the loop
    // cannot bring it to zero early.
    m_eyeLoad->waiting = static_cast<int>(files.size());
    // The weak pointer guards `this`: once the load is dropped, by a newer choice or with the pet,
    // a late answer returns before it touches either.
    const auto answer = [this, weakLoad = std::weak_ptr<EyeLoad>(m_eyeLoad)](Texture* texture) {
        const std::shared_ptr<EyeLoad> load = weakLoad.lock();
        if (!load) {
            return;
        }
        if (texture) {
            load->textures.emplace_back(texture);
        }
        // A picture that failed to load counts down too, or one missing file would keep the eyes
        // from ever blinking. The local `load` keeps the record alive while `m_eyeLoad` is reset.
        if (--load->waiting == 0) {
            m_eyeTextures = std::move(load->textures);
            m_eyeLoad.reset();
        }
    };
    for (const std::string& file : files) {
        TextureCache::instance().addImageAsync(file, answer, [answer] { answer(nullptr); });
    }
}

void Pet::setShadowVisible(bool visible) {
    setSlotOpacity(GameUtil::getInstance()->m_slotDy, visible ? 255 : 0);
}

void Pet::setDefaultEyeSlotTag(int tag) {
    m_eyeSlotTag = tag;
    holdEyePictures();
}

void Pet::setDefaultEyeShadowSlotTag(int tag) {
    m_eyeShadowSlotTag = tag;
    holdEyePictures();
}

void Pet::setEyeBall(int left, int right) {
    const GameUtil& util = *GameUtil::getInstance();
    for (const auto& [slot, picture] : {std::pair{util.m_slotEyeballL, left}, {util.m_slotEyeballR, right}}) {
        if (picture > 0) {
            setSlotTexture(slot, util.getPetSlotFile(slot, picture));
        }
    }
}

// Switches blinking off as well, so eye events cannot open the eyes again.
void Pet::closeEye() {
    showEyeFrame(kClosedEyeFrame, false);
}

void Pet::openEye(bool autoChange) {
    showEyeFrame(kOpenEyeFrame, autoChange);
}

void Pet::petEventListener(int track, const SkeletonEvent& event) {
    changeEyeEventListener(track, event);
}

void Pet::changeEyeEventListener(int, const SkeletonEvent& event) {
    if (m_eyeLoad) {
        return;
    }
    // The event's name picks the eye and its text carries the frame number; events with other
    // names are ignored.
    const bool left = event.name.starts_with("eye01");
    if (left || event.name.starts_with("eye02")) {
        autochangeEyeSlot(event.text, left);
    }
}

void Pet::autochangeEyeSlot(const std::string& frame, bool left) {
    if (!m_blinks) {
        return;
    }
    for (const SlotPicture& picture : eyePictures(parseInt(frame), left)) {
        setSlotTexture(picture.slot, picture.file);
    }
}

void Pet::doEyeMove(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    for (const EyeStruct& eye : m_eyes) {
        updateEye(point, eye);
    }
}

// Puts the local position back to the skeleton's setup value, undoing whatever `updateEye` wrote
// last.
void Pet::doEyeEnd() {
    for (const EyeStruct& eye : m_eyes) {
        eye.eyeball->local.position = eye.eyeball->data().setup.position;
    }
}

void Pet::randPetDress() {
    PetDressManager::getInstance()->getNew(this);
}

void Pet::loadPetDress(int dressGroupTag) {
    // `loadOld` is handed only the pet, so the tag is stored before the call.
    m_dressGroupTag = dressGroupTag;
    PetDressManager::getInstance()->loadOld(this);
}

void Pet::loadGameDress() {
    PetDressManager::getInstance()->loadGame(this);
}

void Pet::initEyes() {
    // Poses the bones without advancing time, because the rest positions below are read from their
    // world transforms.
    update(0.f);
    for (const auto& [eyeball, eye] : {std::pair{"eyeballl", "yanL"}, {"eyeballr", "yanR"}}) {
        // An eye that lacks either bone is left out, so `m_eyes` may be empty and steering then
        // does nothing.
        if (requireBone(eyeball) && requireBone(eye)) {
            m_eyes.push_back(
                {findBone(eyeball), findBone(eye), findBone(eyeball)->worldPosition(), getBonePosition(eyeball)});
        }
    }
}

void Pet::initShowSlot() {
    const GameUtil& util = *GameUtil::getInstance();
    for (const std::string& slot : {util.m_slotSt01, util.m_slotTishiL, util.m_slotTishiR, util.m_slotYanying01Tishi,
                                    util.m_slotYanying02Tishi}) {
        setSlotOpacity(slot, 0);
    }
}

void Pet::updateEye(Vec2 point, const EyeStruct& eye) {
    const float distance = point.distance(eye.centre);
    const Vec2 drift = eye.eyeball->worldPosition() - eye.rest;
    // At distance zero there is no direction and the division below would fail. The drift is
    // tested on each axis separately, and an eye beyond the range keeps its present local
    // position.
    if (distance == 0.f || std::abs(drift.x) >= kEyeSteerRange || std::abs(drift.y) >= kEyeSteerRange) {
        return;
    }
    // A finger 250 points away gives 250 / 500 * 5 = 2.5, and from 500 points on it stays at 5.
    // With the finger at (150, 200) from the centre, the eyeball's target is (1.5, 2) from its
    // rest.
    const float offset = std::min(distance / kEyeDistance, 1.f) * kEyeMaxOffset;
    eye.eyeball->local.position = eye.eye->worldToLocal(eye.rest + (point - eye.centre) * (offset / distance));
}

void Pet::showEyeFrame(const std::string& frame, bool thenBlink) {
    // `autochangeEyeSlot` does nothing while blinking is off, so it is switched on for the two
    // calls and only then set to what the caller wants.
    m_blinks = true;
    autochangeEyeSlot(frame, true);
    autochangeEyeSlot(frame, false);
    m_blinks = thenBlink;
}

// Ordinary styles run in blocks of six per pet: pet 2 with style 3 gives (2 - 1) * 6 + 3 = 9. A
// tag outside 1 to 7 falls back to the pet's sixth style, here 12. If `m_petTagMax` is 5, the
// special style of pet 2 is 5 * 6 + 2 = 32.
int Pet::lashStyle() const {
    // The special styles are numbered after all the pets' ordinary ones.
    if (m_eyeSlotTag == kSpecialLashes) {
        return GameUtil::getInstance()->m_petTagMax * m_eachPetEyeNumber + m_petTag;
    }
    const bool ordinary = m_eyeSlotTag >= 1 && m_eyeSlotTag <= m_eachPetEyeNumber;
    return (m_petTag - 1) * m_eachPetEyeNumber + (ordinary ? m_eyeSlotTag : m_eachPetEyeNumber);
}

std::vector<Pet::SlotPicture> Pet::eyePictures(int frame, bool left) const {
    const GameUtil& util = *GameUtil::getInstance();
    std::vector<SlotPicture> pictures;
    const auto add = [&](const std::string& slot, int style, int variant) {
        pictures.push_back({slot, util.getPetSlotFile(slot, style, variant)});
    };
    add(left ? util.m_slotEye01 : util.m_slotEye02, lashStyle(), frame);
    add(left ? util.m_slotYanpiL : util.m_slotYanpiR, m_petTag, frame);
    // Shadows are numbered in the same blocks: pet 3 with shadow 2 gives 14. Frame 4 is clamped to
    // 3, so laughing eyes wear the shadow of shut ones.
    if (m_eyeShadowSlotTag != 0) {
        add(left ? util.m_slotYanying01 : util.m_slotYanying02,
            (m_petTag - 1) * m_eachPetEyeNumber + m_eyeShadowSlotTag, std::min(frame, kBlinkFrames));
    }
    return pictures;
}

// Four frames of two eyes make 16 entries, or 24 with an eye shadow. The shadow files of frame 3
// then appear twice, and `loadEyePicturesAhead` counts an answer for each entry.
std::vector<std::string> Pet::eyePictureFiles() const {
    std::vector<std::string> files;
    for (int frame = 1; frame <= kLaughingEyeFrame; ++frame) {
        for (const bool left : {true, false}) {
            for (const SlotPicture& picture : eyePictures(frame, left)) {
                files.push_back(picture.file);
            }
        }
    }
    return files;
}

void Pet::holdEyePictures() {
    // Dropping a pending load first keeps its late answers from replacing the newer set. The
    // pictures are then loaded in this call, not on the loader thread.
    m_eyeLoad.reset();
    m_eyeTextures.clear();
    for (const std::string& file : eyePictureFiles()) {
        m_eyeTextures.emplace_back(TextureCache::instance().addImage(file));
    }
}

} // namespace ravok
