/*
 * Lays a photo scene over the dress-up and hangs the pet's picture in its frame. `takePicture`
 * renders nodes into a sprite, and `openOver` passes such a sprite on as user data, which `init`
 * reads back and hands to `setPhoto`. When the enter transition ends, `gameBegin` fires the flash
 * and moves on to the next step. `m_frame` must be found before anything else is placed, since
 * both the photo and the Next button take their position from it.
 */
#include "salon/photo/photo_scene.h"

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "platform/render/texture.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/render_texture.h"
#include "salon/photo/frame_step.h"
#include "salon/photo/name_step.h"
#include "shell/analytics/umeng_message.h"
#include "shell/common.h"
#include "shell/loading/p_loader.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P033_takePhoto.json";
constexpr int kFlashZ = 100;
// Higher than `kFlashZ`, so a visible Next button is drawn over the flash.
constexpr int kNextButtonZ = 1000;
constexpr float kFlashSeconds = 0.3f;
constexpr float kFramedPhotoScale = 0.5f;

const PLoader s_loader(GameNumber::TakePhoto, P033::createSceneNode, P033::asyncLoadSceneResource);

} // namespace

void P033::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
    P033S1::prepareFramesBeside(P033S1::kFirstFrame);
}

KZSprite* P033::takePicture(Size size, const std::vector<Node*>& nodes) {
    // The casts cut off fractions: a width of 300.7 gives a film 300 pixels wide.
    RenderTexture* film = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!film) {
        return nullptr;
    }
    // Cleared to full transparency, so whatever the nodes leave uncovered stays see-through in the
    // picture.
    film->beginWithClear(0.f, 0.f, 0.f, 0.f);
    for (Node* node : nodes) {
        MFNode::visit_node(node, false);
    }
    film->end();
    // The film itself, which is stored upside down, rather than a copy read back and sent again: that would stall the
    // frame.
    KZSprite* picture = KZSprite::createWithTexture(film->getTexture());
    if (picture) {
        picture->setFlippedY(true);
    }
    return picture;
}

void P033::openOver(PBase& dressUp, KZSprite* picture, int zOrder) {
    dressUp.disableBack();
    // Out of sight it no longer listens for the back key either, which is the photo scene's now.
    dressUp.getTopUILayer()->setVisible(false);
    dressUp.getBannerStrip()->setVisible(false);
    if (Node* scene = createSceneNode(picture)) {
        dressUp.getSceneLayout()->addChild(scene, zOrder);
    } else {
        // By now the dress-up has lost its back button and its top layer, so staying there would
        // leave the child without them.
        dressUp.gotoMainScene();
    }
}

bool P033::init() {
    if (!PBase::init()) {
        return false;
    }
    moveOutPopupMenu(true);
    changeBack("button/home.png");
    initSceneJson(kLayoutFile);
    KZLayerJson* layout = getSceneLayout();
    if (!layout || !(m_frame = layout->getSubSprite("frame"))) {
        return false;
    }
    setPhoto(static_cast<KZSprite*>(getUserData()));
    initBaseComponent(layout, kFlashZ);
    return addStep<P033S1>(this) && addStep<P033S2>(this) && initNextButton();
}

void P033::setPhoto(KZSprite* photo) {
    // `m_photo` is a plain pointer and owns nothing; the `RefPtr` keeps the old photo alive while
    // it is taken off the frame.
    if (const RefPtr<KZSprite> old = std::exchange(m_photo, photo)) {
        old->removeFromParent();
    }
    if (photo) {
        // The position is in the frame's own coordinates: a frame of 800 by 600 puts the photo at
        // (400, 300).
        photo->setPosition(m_frame->getContentSize().centre());
        photo->setScale(kFramedPhotoScale);
        m_frame->addChild(photo, -1);
    }
}

void P033::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    gameBegin();
}

void P033::gameBegin() {
    flashLight(kFlashSeconds);
    nextStep();
}

void P033::flashLight(float seconds) {
    Common::sound.play("common:takePhoto");
    ColorLayer* flash = ColorLayer::create({255, 255, 255, 255});
    getSceneLayout()->addChild(flash, kFlashZ);
    // Each flash is a new layer, so it removes itself after the fade instead of piling up in the
    // layout.
    flash->runAction(sequence(fadeOut(seconds), removeSelf()));
}

void P033::backCallback() {
    Singleton<UmengMessage>::getInstance()->photoBack();
}

// Next sits on the corner of the frame, not on that of the screen.

bool P033::initNextButton() {
    KZSkeletonAnimation* button = KZSkeletonAnimation::createWithFile("game/skeleton/correct/correct");
    if (!button) {
        return false;
    }
    getSceneLayout()->addChild(button, kNextButtonZ);
    button->playAnimation("aniPrompt", true);
    // Adoption comes first because `disableNextBtn` reaches the button through `getNextButton()`.
    adoptNextButton(button);
    disableNextBtn();
    return true;
}

void P033::showNextBtn() {
    // Placed afresh each time it appears from hidden; a repeated call while it is shown only
    // enables it again.
    if (!getNextButton()->isVisible()) {
        changeNextPosition();
    }
    getNextButton()->setVisible(true);
    getNextButton()->setEnabled(true, true);
}

void P033::disableNextBtn() {
    getNextButton()->setEnabled(false, true);
    getNextButton()->setVisible(false);
}

void P033::changeNextPosition() {
    // The button is a child of the layout, not of the frame, so the corner is passed in world
    // coordinates.
    getNextButton()->setPositionWorld(MFNode::world_pos_by_percentage(m_frame, 1.f, 1.f));
}

} // namespace ravok
