/*
 * Runs a dress-up from the bars coming in to the photo. A cell reports its click and the end of
 * its closing through the two switch callbacks, which play that cell's timelines and lock or free
 * the switches and Next. After Next, an open cell is closed first; with or without one, control
 * ends in `stepExit`, where the pet's animation triggers the picture. `m_finishing` marks that
 * stretch, so that the usual closing path leads on to the end instead of back to play.
 */
#include "salon/dress/dress_step.h"

#include "framework/nodes/mf_get.h"
#include "framework/pet/pet.h"
#include "games/common/play_timeline.h"
#include "platform/core/strings.h"
#include "salon/photo/photo_scene.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kPhotoSceneZ = 100;

} // namespace

bool DressStep::init(DressScene* scene, int stepTag) {
    if (!GameStepBase::init(scene, stepTag) || !(m_touchLayer = m_layout->getSubLayer("touchLayer"))) {
        return false;
    }
    m_touchLayer->noClickMoveEffect();
    m_touchLayer->setOnClick([this](Node*, KZTouchEvent*) { randomCellNodeOff(); });
    enableTouchLayer(false);
    // Last, because a cell may call `enableTouchLayer` or `getLayout`, which need the layers found
    // above.
    return initCells();
}

bool DressStep::addCell(BaseCell* cell) {
    if (!cell) {
        return false;
    }
    addChild(cell);
    // Counted before the cell is stored, so the first gets "type01_open" and the tenth
    // "type10_open". A null cell uses up no number.
    const int number = static_cast<int>(m_buttons.size()) + 1;
    m_buttons.push_back({cell, strFormat("type%02d_open", number), strFormat("type%02d_close", number)});
    return true;
}

void DressStep::stepEnter() {
    StepsNode::stepEnter();
    playTimeline(
        m_layout, "barIn", [this] { enableSwitches(true); }, m_edgeOffset);
    Common::sound.play("common:UI");
}

// Opening and closing

const DressStep::BtnData* DressStep::findOpen() const {
    const auto open = std::ranges::find_if(m_buttons, [](const BtnData& button) { return button.cell->getIsOn(); });
    return open == m_buttons.end() ? nullptr : &*open;
}

void DressStep::enableSwitches(bool enabled) {
    for (const BtnData& button : m_buttons) {
        button.cell->setSwitchBtnEnable(enabled, true);
    }
}

void DressStep::enableTouchLayer(bool enabled) {
    m_touchLayer->setEnabled(enabled, true);
}

void DressStep::offerNext(bool on) {
    if (m_finishing) {
        return;
    }
    if (on) {
        m_scene->enableNext(false);
    } else {
        m_scene->disableNext(false, true);
    }
}

void DressStep::switchBtnOnCallBack() {
    // The cell must already be on when it calls this, since the result of `findOpen` is used
    // unchecked.
    const BtnData& open = *findOpen();
    enableSwitches(false);
    offerNext(false);
    playTimelineFrames(m_layout, open.openName, [cell = open.cell] { cell->doOnHandle(); });
}

void DressStep::switchBtnOffCallBack() {
    const BtnData& open = *findOpen();
    // Only after the lookup: once the cell is off, `findOpen` no longer finds it.
    open.cell->setIsOn(false);
    playTimelineFrames(m_layout, open.closeName, [this] {
        enableSwitches(!m_finishing);
        offerNext(true);
        if (m_finishing) {
            stepExit(true);
        }
    });
}

void DressStep::randomCellNodeOff() {
    if (const BtnData* open = findOpen()) {
        open->cell->doOffHandle();
    }
}

// The picture

void DressStep::nextCallback() {
    // The photo scene's pictures are decoded on the loader while the bars roll away and the pet reacts.
    P033::asyncLoadSceneResource();
    // Set before `endHandle`, because `switchBtnOffCallBack` reads it to keep the switches locked
    // and go on to `stepExit`.
    m_finishing = true;
    m_scene->disableNext(true, false);
    endHandle();
}

void DressStep::endHandle() {
    if (findOpen()) {
        // `stepExit` follows from `switchBtnOffCallBack`, once the cell's closing timeline has
        // been played.
        randomCellNodeOff();
    } else {
        enableSwitches(false);
        stepExit(true);
    }
}

void DressStep::stepExit(bool finished) {
    m_scene->dressGameFinish();
    m_layout->stopAllAnimation();
    playTimeline(m_layout, "barOut", {}, m_edgeOffset);

    m_pet->setCompleteListener({});
    m_pet->playAnimation(KZUtils::randomInt(2) == 0 ? "aniSmile" : "aniHappy");
    m_pet->setEventListener([this, finished](int track, const SkeletonEvent& event) {
        m_pet->petEventListener(track, event);
        // The pet's animation times the picture by an event whose name begins with "photo". Once
        // the step counts as finished, a further one only reaches `petEventListener`.
        if (event.name.starts_with("photo") && !getStepFinish()) {
            makePicture();
            StepsNode::stepExit(finished);
        }
    });
}

void DressStep::makePicture() {
    Node* backdrop = m_layout->getSubNode("photoBG");
    liftPet(1.f);
    KZSprite* picture = P033::takePicture(backdrop->getContentSize(), {backdrop, m_layout->getSubNode("roleLayer")});
    liftPet(-1.f);
    // Hidden only now, as "roleLayer" is one of the nodes the picture is made from.
    MFVisible::node("bgLayer", m_layout, false);
    MFVisible::node("roleLayer", m_layout, false);
    P033::openOver(*m_scene, picture, kPhotoSceneZ);
}

} // namespace ravok
