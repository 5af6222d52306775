/*
 * Collects small helpers for building dialogs: buttons, centred layouts, layers that catch touches
 * and a scale that fits the screen. They keep no state; sizes are read from the director at each
 * call, so a layout or touch area does not follow a later change of the window.
 */
#include "shell/dialogs/dialog_parts.h"

#include "platform/scene/director.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_button.h"

namespace ravok {

KZButton* createKitButton(const std::string& file, int tag, float scale, const std::string& selectedSuffix,
                          const std::string& selectedExtra, int touchPriority) {
    KZButton* button = KZButton::create();
    button->initWithFile(file);
    button->setTag(tag);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedExtra);
    button->setTouchPriority(touchPriority);
    return button;
}

KZLayerJson* createCentredLayout(const std::string& file, Vec2 position) {
    KZLayerJson* layout = KZLayerJson::create(file);
    if (layout) {
        // Without this the anchor would have no say in the placing, and the position would not
        // mean the layout's centre.
        layout->setIgnoreAnchorPointForPosition(false);
        layout->setAnchorPoint(kAnchorCentre);
        layout->setPosition(position);
    }
    return layout;
}

KZLayerJson* createCentredLayout(const std::string& file) {
    return createCentredLayout(file, Director::instance().getWinSize().centre());
}

void takeTouchesEverywhere(KZLayer& layer, bool swallow) {
    layer.setClickAble(true);
    layer.noClickMoveEffect();
    layer.setTouchSwallowsTouches(swallow);
    layer.setCustomizeTouchRect({{}, Director::instance().getWinSize()}, false);
}

float scaleToFitScreen(const Size& box) {
    const Size visible = Director::instance().getVisibleSize();
    // The height counts only when the width already fits: a box of 800 by 1200 in a view of 1000
    // by 900 gives 0.75.
    if (box.width > visible.width) {
        return visible.width / box.width;
    }
    return box.height > visible.height ? visible.height / box.height : 1.f;
}

} // namespace ravok
