#include "shell/loading/loading.h"

#include <array>

#include "framework/pet/pet.h"
#include "platform/core/strings.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"
#include "toolkit/utils/kz_utils.h"

// Whatever is missing from a look, the next scene still comes: every way out of here sets `m_ready`.

namespace ravok {
namespace {

constexpr const char* kToolLayout = "game/json/P036_loading01.json";
constexpr const char* kPetLayout = "game/json/P037_loading02.json";
constexpr int kToolSkinCount = 7;

constexpr std::array kDressSlots{"hat",   "dress01", "dress02", "leg01",   "leg02",   "leg03",
                                 "leg04", "leg05",   "shoes01", "shoes02", "shoes03", "shoes04"};
/// Each pet has a run of five outfit numbers here, and wears one of the last three.
constexpr int kOutfitsPerPet = 5;
constexpr int kOutfitChoices = 3;

bool showsPet(GameNumber target) {
    return (target >= GameNumber::WashHead && target <= GameNumber::Fish) ||
           (target >= GameNumber::DressHead && target <= GameNumber::DressHands);
}

const char* lookFile(GameNumber target) {
    return showsPet(target) ? kPetLayout : kToolLayout;
}

} // namespace

void Loading::prepareLook() {
    // Built at once, the look would stall the old scene's last frame while its pictures are read. They are decoded on
    // the loader instead while that scene fades out, and the look is up before the fade shows it. The switch itself
    // waits for it, so that freeing unused pictures cannot take the look's.
    KZLayerJsonPreload::getInstance()->asyncPreload(lookFile(m_gameNumber), this,
                                                    [loading = WeakPtr<Loading>(this)](const std::string&, void*) {
                                                        if (loading) {
                                                            loading->buildLook();
                                                            loading->m_isLookBuilt = true;
                                                            if (loading->m_isWorkDue) {
                                                                loading->beginWork();
                                                            }
                                                        }
                                                    });
}

void Loading::buildLook() {
    const bool withPet = showsPet(m_gameNumber);
    m_layout = KZLayerJson::create(lookFile(m_gameNumber));
    m_ready = !withPet || !m_layout;
    if (!m_layout) {
        return;
    }
    addChild(m_layout);
    if (withPet) {
        loading02Animation();
    } else {
        loading01Animation();
    }
    m_layout->setIgnoreAnchorPointForPosition(false);
    m_layout->setAnchorPoint({0.5f, 0.f});
    m_layout->setPosition(Director::instance().getWinSize().width / 2.f, 0.f);
}

// The tool

void Loading::loading01Animation() {
    m_loadingSkeleton = m_layout->getSubSkeleton("Tool");
    if (!m_loadingSkeleton) {
        return;
    }
    m_loadingSkeleton->stopAllAnimation();
    m_loadingSkeleton->setToSetupPose();
    for (int skin = 1; skin <= kToolSkinCount; ++skin) {
        m_otherSkins.push_back(skin);
    }
    showAnotherTool();

    m_loadingSkeleton->setPosition(m_loadingSkeleton->getPosition() + Director::instance().getEdgeOffset());
    m_loadingSkeleton->playAnimation("aniRun", true);
    m_loadingSkeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
}

void Loading::showAnotherTool() {
    const int previous = m_currentSkin;
    m_currentSkin = m_otherSkins[KZUtils::randomInt(static_cast<int>(m_otherSkins.size()))];
    std::erase(m_otherSkins, m_currentSkin);
    if (previous != 0) {
        m_otherSkins.push_back(previous);
    }
    m_loadingSkeleton->setSkin(strFormat("%02d", m_currentSkin));
}

void Loading::onAnimationComplete() {
    showAnotherTool();
    Common::sound.play("common:loading2");
}

// The pet

void Loading::loading02Animation() {
    m_petTag = GameUtil::getInstance()->getGamePetTag();
    m_loadingSkeleton = m_layout->getSubSkeleton("role");
    if (m_loadingSkeleton) {
        m_loadingSkeleton->saveCurrentProperties();
        m_loadingSkeleton->setVisible(false);
        loading02Handle(m_loadingSkeleton);
    }
    playRoleInJsonAnimation();
}

void Loading::loading02Handle(KZSkeletonAnimation* placeholder) {
    // Unless the screen is very large, it runs small enough for half the resolution to look the same. The old scene
    // still holds its pictures, so those that it has are taken: that way the switch neither waits for a picture nor
    // keeps a second one.
    const auto isLoaded = [this](Pet::Resolution resolution) {
        const std::string file = Pet::getSkeletonFile(m_petTag, resolution) + ".json";
        return KZSkeletonDataCache::getInstance()->getSkeletonData(file) != nullptr;
    };
    const bool takesFull = !Pet::looksTheSameAtHalf(placeholder->getSavedScaleY()) ||
                           (isLoaded(Pet::Resolution::Full) && !isLoaded(Pet::Resolution::Half));
    m_pet =
        Pet::createByTag(m_petTag, Pet::EyePictures::Now, takesFull ? Pet::Resolution::Full : Pet::Resolution::Half);
    if (m_pet) {
        placeholder->getParent()->addChild(m_pet, placeholder->getLocalZOrder());
        m_pet->setPosition(placeholder->getSavedPosition());
        m_pet->setScale(placeholder->getSavedScaleX(), placeholder->getSavedScaleY());
        m_pet->playAnimation("aniRun", true);
    }
}

void Loading::playRoleInJsonAnimation() {
    playPetTimeline("roleIn", [this] { playLightOnJsonAnimation(); });
}

void Loading::playLightOnJsonAnimation() {
    playPetTimeline("lightOn", [this] {
        petOnDress();
        playRoleOutJsonAnimation();
    });
}

void Loading::playRoleOutJsonAnimation() {
    playPetTimeline("roleOut", [this] {
        removePet();
        m_ready = true;
    });
}

void Loading::playPetTimeline(const std::string& name, std::function<void()> onEnd) {
    KZActionTimeline* play = m_layout->playAnimationFramesOnly(name);
    if (!play) {
        onEnd();
        return;
    }
    play->setFrameEventCallback([onEnd = std::move(onEnd)](const std::string& event) {
        if (event.find(':') != std::string::npos) {
            Common::sound.play(event);
        } else if (event == "Aniend") {
            onEnd();
        }
    });
}

void Loading::petOnDress() {
    if (!m_pet) {
        return;
    }
    const GameUtil* util = GameUtil::getInstance();
    const int outfit = kOutfitsPerPet * m_petTag - (kOutfitChoices - 1) + KZUtils::randomInt(kOutfitChoices);
    for (const char* slot : kDressSlots) {
        // An outfit need not have a piece for every slot.
        const std::string file = util->getPetSlotFile(slot, outfit);
        m_pet->setSlotTexture(slot, TextureCache::instance().addImage(file) ? file : util->getPetSlotFile(slot, 0));
    }
}

void Loading::removePet() {
    if (Pet* pet = std::exchange(m_pet, nullptr)) {
        pet->stopAllAnimation();
        pet->removeFromParent();
    }
}

} // namespace ravok
