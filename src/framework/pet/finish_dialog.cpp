/*
 * Shows a closing dialog in which an animated pet appears only through a mask. The pet and the
 * mask stay hidden in the scene; a timer draws both into a render texture, which stands in the
 * layout where the mask was. init builds this and starts an idle animation, the end of the enter
 * transition starts the finishing one, and onPetComplete decides what follows each animation. The
 * picture must exist before the pet is placed, since its size determines the pet's offset.
 */
#include "framework/pet/finish_dialog.h"

#include "framework/nodes/mf_node.h"
#include "framework/pet/pet.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/scene/render_texture.h"
#include "shell/common.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P040_finish.json";
constexpr const char* kFinishAnimation = "aniFinish";
constexpr const char* kRenderTimer = "updateRender";

} // namespace

FinishDialog* FinishDialog::create(int eyeSlotTag, int eyeShadowSlotTag, int eyeballLeft, int eyeballRight) {
    return createWithInit<FinishDialog>(createFinishJson(), true, eyeSlotTag, eyeShadowSlotTag, eyeballLeft,
                                        eyeballRight);
}

KZLayerJson* FinishDialog::createFinishJson() {
    return createCentredLayout(kLayoutFile, {});
}

// Builds the same layout and kind of pet as init does and hands them over in owning references, or
// nothing when the layout file is absent.
std::vector<RefPtr<Node>> FinishDialog::createUnderstudies() {
    if (!FileSystem::instance().exists(kLayoutFile)) {
        return {};
    }
    return {createFinishJson(), Pet::createByTag(GameUtil::getInstance()->getGamePetTag())};
}

bool FinishDialog::init(KZLayerJson* content, bool removeAfterClose, int eyeSlotTag, int eyeShadowSlotTag,
                        int eyeballLeft, int eyeballRight) {
    if (!content || !RNModalDialogEx::init(content, removeAfterClose)) {
        return false;
    }
    setKeyEscapeClose(false);

    m_mask = content->getSubSprite("mask");
    KZSkeletonAnimation* role = content->getSubSkeleton("role");
    if (!m_mask || !role || !replaceMaskWithPicture()) {
        return false;
    }
    m_pet = Pet::createByTag(GameUtil::getInstance()->getGamePetTag());
    if (!m_pet) {
        return false;
    }
    m_pet->setDefaultEyeSlotTag(eyeSlotTag);
    m_pet->setDefaultEyeShadowSlotTag(eyeShadowSlotTag);
    m_pet->setEyeBall(eyeballLeft, eyeballRight);

    // The pet takes the place of the layout's role, which serves only as a source of parent,
    // order, scale and position until it is removed below.
    role->getParent()->addChild(m_pet, role->getLocalZOrder());
    m_pet->setScale(role->getScaleX(), role->getSavedScaleY());
    // Shifts the pet from layout to picture coordinates. A mask at (400, 300) with a 200 by 200
    // picture gives the offset (-300, -200), so a role at (420, 280) puts the pet at (120, 80),
    // still 20 right of and 20 below the mask's centre point.
    m_pet->setPosition(role->getPosition() + m_petOffset);
    // Hidden from the normal scene pass; updateRender still draws it, as visit_node shows it for
    // the visit.
    m_pet->setVisible(false);
    // Called by hand to start the first idle animation, since nothing has completed yet.
    onPetComplete(0, 0);
    m_pet->setCompleteListener([this](int track, int loops) { onPetComplete(track, loops); });
    role->removeFromParent();
    m_picture->setLocalZOrder(m_pet->getLocalZOrder());

    // Fills the picture at once, so it is not empty until the timer first fires.
    updateRender(0.f);
    schedule(kRenderTimer, 0.f, [this](float dt) { updateRender(dt); });
    return true;
}

void FinishDialog::onEnterTransitionDidFinish() {
    RNModalDialogEx::onEnterTransitionDidFinish();
    // A pet tag of 3 plays "common:satisfy03".
    Common::sound.play(strFormat("common:satisfy%02d", m_pet->getPetTag()));
    m_pet->playAnimation(kFinishAnimation);
}

void FinishDialog::onExit() {
    unschedule(kRenderTimer);
    RNModalDialogEx::onExit();
}

bool FinishDialog::replaceMaskWithPicture() {
    const Size size{m_mask->getContentSize().width * m_mask->getScaleX(),
                    m_mask->getContentSize().height * m_mask->getScaleY()};
    m_picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!m_picture) {
        return false;
    }
    m_mask->getParent()->addChild(m_picture);
    m_picture->setPosition(m_mask->getPosition());
    // Must be read before the mask is moved to the centre of the picture below, or the offset
    // would always be zero.
    m_petOffset = size.centre() - m_mask->getPosition();

    m_mask->setVisible(false);
    m_mask->setPosition(size.centre());
    m_mask->setBlendFunc(kBlendMask);
    return true;
}

void FinishDialog::onPetComplete(int track, int) {
    if (m_pet->getAnimationName(track) != kFinishAnimation) {
        const GameUtil& util = *GameUtil::getInstance();
        // An even chance between the two idle animations, drawn anew after each one ends.
        m_pet->playAnimation(Random::unit() >= 0.5f ? util.m_aniIdle01 : util.m_aniIdle02);
    } else if (const auto selector = m_finishSelector) {
        selector();
    }
}

// The pet has to come before the mask, whose blend function works on what the picture already
// holds. Clearing to full transparency first removes the previous frame.
void FinishDialog::updateRender(float) {
    m_picture->beginWithClear(0.f, 0.f, 0.f, 0.f);
    MFNode::visit_node(m_pet, false);
    MFNode::visit_node(m_mask, false);
    m_picture->end();
}

} // namespace ravok
