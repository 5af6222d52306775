/*
 * Builds a snapshot dialog for a single picture, plays it in and takes it out of the scene again.
 * snapShow() runs init(), which puts the picture into the layout and corrects the frame's
 * proportions, then adds the viewer to its parent and shows it. From there the overridden hooks
 * play the layout's animations: the flash, then the opening together with the mask, and at the end
 * the closing, followed by the removal. The click callback is set on the returned viewer, since
 * init() gives the share buttons none.
 */
#include "shell/dialogs/rn_snapshot_layer_json.h"

#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/rn_toolbar.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr std::uint8_t kPressedOpacity = 128;
constexpr float kRemoveAfterSeconds = 0.1f;

} // namespace

RNSnapshotLayerJson* RNSnapshotLayerJson::snapShow(const std::string& layoutFile, Texture* texture, Node* parent,
                                                   int zOrder) {
    parent = parent ? parent : Director::instance().getRunningScene();
    // With neither a parent nor a running scene nothing is built, and the result is null.
    auto* viewer = parent ? createWithInit<RNSnapshotLayerJson>(layoutFile, texture) : nullptr;
    if (viewer) {
        parent->addChild(viewer, zOrder);
        viewer->show(RNModalDialogAnimationType::Zoom);
    }
    return viewer;
}

RNSnapshotLayerJson* RNSnapshotLayerJson::snapShow(const std::string& layoutFile, const std::string& imageFile,
                                                   Node* parent, int zOrder) {
    return snapShow(layoutFile, KZUtils::captureScreenFromFile(imageFile), parent, zOrder);
}

bool RNSnapshotLayerJson::init(const std::string& layoutFile, Texture* texture) {
    m_layout = texture ? createCentredLayout(layoutFile) : nullptr;
    KZLayer* mainLayer = m_layout ? m_layout->getSubLayer("mainLayer") : nullptr;
    KZLayer* opening = m_layout ? m_layout->getSubLayer("pic") : nullptr;
    // An empty opening would give the picture a scale of zero, and fitFrameToPicture() divides by
    // these scales.
    if (!mainLayer || !opening || opening->getContentSize().isEmpty()) {
        return false;
    }

    const Size size = opening->getContentSize();
    m_picture = KZSprite::createWithTexture(texture);
    m_picture->setAnchorPoint({});
    m_picture->setBlendFunc(kBlendReplace);
    m_picture->setScale(size.width / texture->size().width, size.height / texture->size().height);
    opening->getProtectedNode()->removeAllChildren();
    opening->getProtectedNode()->addChild(m_picture);
    fitFrameToPicture(*mainLayer, size);

    if (KZSprite* closeButton = m_layout->getSubSprite("close")) {
        closeButton->setTag(RNToolbar::kCloseButtonTag);
        // Only starts the close. The report to the callback comes from doEventClosed(), so a tap
        // here is not reported separately.
        closeButton->setOnClick([this](Node*, KZTouchEvent*) { close(); });
    }
    return RNModalDialog::init(m_layout, true);
}

std::vector<Node*> RNSnapshotLayerJson::shareButtons() const {
    std::vector<Node*> buttons;
    for (int index = 0; index < m_layout->getSubNodeCount(); ++index) {
        Node* node = m_layout->getSubNodeByIndex(index);
        if (node && m_layout->getSubKeyByIndex(index).starts_with("button")) {
            buttons.push_back(node);
        }
    }
    return buttons;
}

// The picture was stretched to fill the opening. Stretching the whole frame the other way gives it its proportions
// back; the buttons are then spared that second stretch.
void RNSnapshotLayerJson::fitFrameToPicture(KZLayer& mainLayer, const Size& opening) {
    // A 1600 x 800 picture in a 400 x 300 opening has the scales 0.25 and 0.375, so stretch is
    // 2/3. The layer's x scale becomes 1.5, the opening shows as 600 x 300 and the picture is 2:1
    // again; the buttons are scaled by 2/3 in x, which cancels the 1.5.
    const float stretch = m_picture->getScaleX() / m_picture->getScaleY();
    Vec2 undo{1.f, 1.f};
    if (opening.width > opening.height) {
        undo.x = mainLayer.getScaleX() * stretch;
        mainLayer.setScaleX(1.f / stretch);
    } else {
        undo.y = mainLayer.getScaleY() / stretch;
        mainLayer.setScaleY(stretch);
    }

    std::vector<Node*> buttons = shareButtons();
    if (Node* closeButton = m_layout->findSubNode("close")) {
        buttons.push_back(closeButton);
    }
    for (Node* button : buttons) {
        button->setScale(button->getScaleX() * undo.x, button->getScaleY() * undo.y);
    }

    if (const KZSprite* frame = m_layout->getSubSprite("bg")) {
        // Measured after the stretch, which may have made the frame larger than before. Both axes
        // take the same factor, so the proportions just restored survive.
        const float fit = scaleToFitScreen(frame->getContentRectInWorld().size);
        mainLayer.setScale(mainLayer.getScaleX() * fit, mainLayer.getScaleY() * fit);
    }
}

void RNSnapshotLayerJson::setOnButtonClick(TouchCallback callback) {
    m_onButtonClick = std::move(callback);
    // The close button is not among these, as its name does not begin with "button"; it keeps the
    // handler from init().
    for (Node* node : shareButtons()) {
        KZBase* button = convertToKZBase(node);
        if (!button) {
            continue;
        }
        if (!node->getChildren().empty()) {
            // The caption is part of the button.
            const Rect caption = node->getChildren().front()->getBoundingBox();
            button->setCustomizeTouchRect(button->getContentRectInNode().united(caption), true);
        }
        button->setEffectOpacity(kPressedOpacity);
        button->setOnClick(m_onButtonClick);
    }
}

void RNSnapshotLayerJson::setButtonLabelString(const std::string& labelName, const std::string& text) {
    if (Label* label = m_layout->getSubLabel(labelName)) {
        label->setString(text);
    }
}

void RNSnapshotLayerJson::playThen(const std::string& animation, std::function<void()> next) {
    if (KZActionTimeline* play = m_layout->playAnimation(animation, true)) {
        play->setLastFrameCallback(std::move(next));
    } else {
        // A layout that lacks the animation still moves on to the next step; otherwise the dialog
        // would never report itself shown, or never remove itself.
        next();
    }
}

void RNSnapshotLayerJson::doShowAnimation(int /*type*/) {
    m_layout->setVisible(true);
    playThen("aniFlash", [this] {
        setMaskDuration(m_layout->getAnimationDuration("aniShow"));
        // Names the base class because the override here is empty, which keeps the mask away until
        // the flash is over. The duration is set first, so that the mask takes as long as the
        // opening.
        RNModalDialog::doShowMaskLayer();
        playThen("aniShow", [this] { onDialogShown(); });
    });
}

void RNSnapshotLayerJson::doHideMaskLayer() {
    setMaskDuration(m_layout->getAnimationDuration("aniClose"));
    RNModalDialog::doHideMaskLayer();
}

void RNSnapshotLayerJson::doCloseAnimation(int /*type*/) {
    playThen("aniClose", [this] { runActionDelayRemoveSelf(kRemoveAfterSeconds); });
}

void RNSnapshotLayerJson::doEventClosed() {
    RNModalDialog::doEventClosed();
    Node* closeButton = m_layout->findSubNode("close");
    if (const TouchCallback callback = m_onButtonClick; callback && closeButton) {
        callback(closeButton, nullptr);
    }
}

} // namespace ravok
