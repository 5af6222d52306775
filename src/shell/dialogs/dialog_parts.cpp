#include "shell/dialogs/dialog_parts.h"

#include "platform/scene/director.h"
#include "toolkit/layers/kz_layer.h"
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

void takeTouchesEverywhere(KZLayer& layer, bool swallow) {
    layer.setClickAble(true);
    layer.noClickMoveEffect();
    layer.setTouchSwallowsTouches(swallow);
    layer.setCustomizeTouchRect({{}, Director::instance().getWinSize()}, false);
}

float scaleToFitScreen(const Size& box) {
    const Size visible = Director::instance().getVisibleSize();
    if (box.width > visible.width) {
        return visible.width / box.width;
    }
    return box.height > visible.height ? visible.height / box.height : 1.f;
}

} // namespace ravok
