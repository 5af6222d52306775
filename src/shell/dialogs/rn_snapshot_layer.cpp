/*
 * Shows a picture in a frame with a close button and a row of share buttons, and keeps its nodes
 * for the next picture when it closes. Showing goes through show(), which swaps the picture and
 * then lays out frame, picture and button row in that order, because each step measures what the
 * one before it placed. With a flash, the controls stay hidden and disabled until the flash
 * sequence ends. A close by finger, by back key or for want of a picture goes through hide().
 */
#include "shell/dialogs/rn_snapshot_layer.h"

#include <utility>

#include "platform/action/actions.h"
#include "platform/scene/director.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/rn_toolbar.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kPictureZOrder = 1;
constexpr int kButtonZOrder = 2;
constexpr int kFlashZOrder = 10010;

constexpr float kFlashScale = 1000.f;
constexpr float kFlashSeconds = 0.25f;
constexpr float kPauseAfterFlashSeconds = 0.3f;

// Measured on the frame's image, so they scale with it.
constexpr Vec2 kCloseButtonInset{66.f, 42.f};
constexpr float kFrameShadowWidth = 16.f;
constexpr float kFrameFootHeight = 34.f;

// The frame is this much narrower (lower, in portrait) than the picture's proportions would make it.
constexpr float kLandscapeTrimPoints = 20.f;
constexpr float kPortraitTrimPoints = 15.f;
// The picture's share of the visible height (width, in portrait).
constexpr float kLandscapePictureShare = 0.775f;
constexpr float kPortraitPictureShare = 0.8f;
// Of the frame's height that the picture leaves free; the rest is for the buttons.
constexpr float kTopMarginShare = 0.4f;
constexpr float kPortraitCloseInsetPoints = 5.f;
constexpr float kLoneButtonInsetPoints = 20.f;

} // namespace

RNSnapshotLayer* RNSnapshotLayer::create(TouchCallback onButtonClick) {
    return createWithInit<RNSnapshotLayer>(std::move(onButtonClick));
}

bool RNSnapshotLayer::init(TouchCallback onButtonClick) {
    m_onButtonClick = std::move(onButtonClick);
    takeTouchesEverywhere(*this, true);
    setVisible(false);
    setEnabled(false, true);

    // Left without an image here; the empty content size tells hasFrame() that the file has still
    // to be read.
    m_frame = KZSprite::create();
    addChild(m_frame);
    // The catcher ignores the key while it is not visible in the tree, so a hidden viewer leaves
    // the press to other toolbars.
    addChild(RNToolbar::createBackKey([this] { hide(true); }));
    return KZLayer::init();
}

KZButton* RNSnapshotLayer::addButton(const std::string& file, int tag, float scale, float x, float y,
                                     const std::string& selectedSuffix, const std::string& selectedExtra,
                                     int touchPriority) {
    KZButton* button = createKitButton(file, tag, scale, selectedSuffix, selectedExtra, touchPriority);
    button->setGlobalZOrder(getGlobalZOrder());
    // Holds only until the first showing, when layOutButtonRow() or, for the close button,
    // layOutFrame() places the button anew.
    button->setPosition(x, y);
    button->setOnClick([this](Node* node, KZTouchEvent* event) { onButtonClick(node, event); });
    button->setEnabled(false, true);
    if (!selectedSuffix.empty() && !selectedExtra.empty()) {
        button->noClickMoveEffect();
    }
    if (tag == RNToolbar::kCloseButtonTag) {
        m_closeButton = button;
    } else {
        m_buttons.push_back(button);
    }
    addChild(button, kButtonZOrder);
    return button;
}

void RNSnapshotLayer::onEnter() {
    KZLayer::onEnter();
    // Remembers which row buttons the scene hid before the first entry, so that
    // setControlVisibleEnabled() does not reveal them. On a later entry the viewer itself may have
    // hidden them, and saving that state would keep them hidden.
    if (std::exchange(m_firstEnter, false)) {
        for (KZButton* button : m_buttons) {
            button->saveCurrentVisible();
        }
    }
}

void RNSnapshotLayer::snapShow(Node* node, const Rect& rect, bool flash, bool frameSize) {
    show(KZUtils::captureScreen(node, rect, frameSize), flash);
}

void RNSnapshotLayer::snapShow(Node* node, bool flash, bool frameSize) {
    snapShow(node, Rect{}, flash, frameSize);
}

void RNSnapshotLayer::snapShow(const std::string& imageFile, bool flash) {
    show(KZUtils::captureScreenFromFile(imageFile), flash);
}

void RNSnapshotLayer::show(Texture* texture, bool flash) {
    if (!texture || !hasFrame()) {
        // The scene has put its menu away for the viewer, and only the close brings it back.
        hide(true);
        return;
    }
    Sprite* previous = std::exchange(m_picture, Sprite::createWithTexture(texture));
    if (previous) {
        previous->removeFromParent();
    }
    addChild(m_picture, kPictureZOrder);

    const Size window = Director::instance().getWinSize();
    const bool portrait = window.height > window.width;
    layOutFrame(portrait);
    layOutPicture(portrait);
    layOutButtonRow();
    // Scales the layer rather than the frame, so the picture and buttons just placed keep their
    // positions within it.
    setScale(scaleToFitScreen(m_frame->getBoundingBox().size));

    setVisible(true);
    setControlVisibleEnabled(!flash);
    if (flash) {
        playCameraEffect();
    }
}

bool RNSnapshotLayer::hasFrame() {
    // The frame is as large as the screen and seldom shown, so every scene that can show it waits until it does.
    if (m_frame->getContentSize().isEmpty() && m_frame->initWithFile("snapshotBg.png")) {
        // A scale that the scene has set already stays.
        const Size visible = Director::instance().getVisibleSize();
        m_scaleToWidth = m_scaleToWidth.value_or(visible.width / m_frame->getContentSize().width);
        m_scaleToHeight = m_scaleToHeight.value_or(visible.height / m_frame->getContentSize().height);
    }
    // After a failed read the size is still empty, so the next showing tries again.
    return !m_frame->getContentSize().isEmpty();
}

// One axis takes the preset scale and the other follows from the picture's aspect. In landscape, a
// frame shown 640 points high around a picture of aspect 1.5 becomes 640 * 1.5 - 20 = 940 points
// wide; in portrait, a width of 640 and an aspect of 0.8 give 640 / 0.8 - 15 = 785 points of
// height.
void RNSnapshotLayer::layOutFrame(bool portrait) {
    const Size frame = m_frame->getContentSize();
    const float aspect = m_picture->getContentSize().width / m_picture->getContentSize().height;
    // Both are set once the frame has been read.
    const float toWidth = m_scaleToWidth.value_or(1.f);
    const float toHeight = m_scaleToHeight.value_or(1.f);
    if (portrait) {
        m_frame->setScale(toWidth, (frame.width * toWidth / aspect - kPortraitTrimPoints) / frame.height);
    } else {
        m_frame->setScale((frame.height * toHeight * aspect - kLandscapeTrimPoints) / frame.width, toHeight);
    }
    m_frame->setPosition(Director::instance().getWinSize().centre());

    if (m_closeButton) {
        const Rect box = m_frame->getBoundingBox();
        const Vec2 inset =
            portrait ? Vec2{kPortraitCloseInsetPoints, 0.f}
                     : Vec2{kCloseButtonInset.x * m_frame->getScaleX(), kCloseButtonInset.y * m_frame->getScaleY()};
        m_closeButton->setAnchorPoint(portrait ? Vec2{1.f, 1.f} : kAnchorCentre);
        m_closeButton->setPosition(Vec2{box.maxX(), box.maxY()} - inset);
    }
}

// In landscape, with 640 points of visible height and a frame as high, the picture is 496 high; of
// the 144 left over, 57.6 go above it and 86.4 below, where the buttons sit.
void RNSnapshotLayer::layOutPicture(bool portrait) {
    const Size visible = Director::instance().getVisibleSize();
    const Size pixels = m_picture->getContentSize();
    const float scale = portrait ? visible.width / pixels.width * kPortraitPictureShare
                                 : visible.height / pixels.height * kLandscapePictureShare;
    const Size picture = pixels * scale;
    const Rect frame = m_frame->getBoundingBox();
    const float topMargin = portrait
                                ? (frame.size.width - kFrameShadowWidth * m_frame->getScaleX() - picture.width) / 2.f
                                : (frame.size.height - picture.height) * kTopMarginShare;
    m_picture->setScale(scale);
    m_picture->setAnchorPoint({0.5f, 1.f});
    m_picture->setPosition(frame.midX(), frame.maxY() - topMargin);
}

void RNSnapshotLayer::layOutButtonRow() {
    const Rect picture = m_picture->getBoundingBox();
    const float foot = m_frame->getBoundingBox().minY() + kFrameFootHeight * m_frame->getScaleY();
    const float y = (picture.minY() + foot) / 2.f;

    float spare = picture.size.width;
    for (const KZButton* button : m_buttons) {
        spare -= button->getContentScaleSize().width;
    }
    // Several buttons get equal gaps, also at both ends: three of 100 points under a 600 point
    // picture leave 300, so each gap is 75. A lone button goes to the right instead: 500 to spare
    // gives a gap of 480, and it ends 20 points before the picture's edge.
    const float gap =
        m_buttons.size() == 1 ? spare - kLoneButtonInsetPoints : spare / static_cast<float>(m_buttons.size() + 1);
    float edge = picture.minX();
    for (KZButton* button : m_buttons) {
        const float width = button->getContentScaleSize().width;
        button->setPosition(edge + gap + width / 2.f, y);
        edge += gap + width;
    }
}

void RNSnapshotLayer::playCameraEffect() {
    if (!m_flash) {
        m_flash = KZSprite::create();
        m_flash->initWithFile("snapshotEffect.png");
        m_flash->setScale(kFlashScale);
        addChild(m_flash, kFlashZOrder);
    }
    // Set in world coordinates at each flash, because the layer's own scale can change from
    // picture to picture.
    m_flash->setPositionWorld(Director::instance().getWinSize().centre());
    m_flash->stopAllActions();
    m_flash->setVisible(true);
    m_flash->setOpacity(255);
    // The sequence leaves the sprite transparent and hidden, so both are reset above before it is
    // used again. The controls return after 0.25 + 0.3 = 0.55 seconds. A plain hide() would name
    // the member function here.
    m_flash->runAction(sequence(fadeOut(kFlashSeconds), ravok::hide(), delay(kPauseAfterFlashSeconds),
                                call([this] { setControlVisibleEnabled(true); })));
}

void RNSnapshotLayer::hide(bool notifyClose) {
    setVisible(false);
    setControlVisibleEnabled(false);
    if (m_flash) {
        // The flash sequence ends by switching the controls on; left running, it would do so in a
        // viewer that has closed.
        m_flash->stopAllActions();
        m_flash->setVisible(false);
    }
    if (notifyClose && m_closeButton) {
        reportClick(m_closeButton, nullptr);
    }
}

void RNSnapshotLayer::setControlVisibleEnabled(bool on) {
    setEnabled(on, true);
    m_frame->setVisible(on);
    if (m_picture) {
        m_picture->setVisible(on);
    }
    if (m_closeButton) {
        m_closeButton->setVisible(on);
    }
    for (KZButton* button : m_buttons) {
        button->setVisible(on && button->getSavedVisible());
    }
}

void RNSnapshotLayer::onButtonClick(Node* button, KZTouchEvent* event) {
    if (button == m_closeButton) {
        // Closes before reporting, so the callback finds the viewer hidden and may show it again.
        // Passing true would report the click twice.
        hide(false);
    }
    reportClick(button, event);
}

void RNSnapshotLayer::reportClick(Node* button, KZTouchEvent* event) {
    // Calls a copy, so the callback may replace itself through setOnButtonClick() while it runs.
    if (const TouchCallback callback = m_onButtonClick) {
        callback(button, event);
    }
}

} // namespace ravok
