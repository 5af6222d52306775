// How a toolkit node looks when it is pressed, selected or greyed out.

#include "platform/render/program.h"
#include "platform/scene/sprite.h"
#include "toolkit/touch/kz_base.h"

namespace ravok {
namespace {

// Switches a node between its normal and its pressed or selected look, and separately to gray and
// back. setEffect applies up to three independent changes, a swapped image, a color and an
// opacity, as m_selectedSuffix and m_effect ask. Color and opacity are passed down to the children
// unless the node already cascades them. Gray is remembered in m_gray and reaches the children on
// request.
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kPresetPressedOpacity = 180;

void showSpriteGray(Node* node, bool on) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setProgram(on ? Program::gray() : nullptr);
    }
}

} // namespace

bool KZBase::showsPressEffect() const {
    const bool swapsImage = !m_selectedSuffix.suffix.empty();
    // An image suffix is enough by itself: it counts for clicking and for moving even with onClick
    // and onMove off.
    return (m_clickAble && (m_effect.onClick || swapsImage)) || (m_moveAble && (m_effect.onMove || swapsImage));
}

void KZBase::setEffect(bool on) {
    const auto& [suffix, extra, async] = m_selectedSuffix;
    if (!suffix.empty()) {
        if (on) {
            loadSpriteTextureAddSuffix(suffix, extra, async);
        } else {
            loadSpriteTextureRemoveSuffix(suffix, async);
        }
    }
    if (m_effect.colorEnabled) {
        // Turning the effect off sets white, and below it full opacity, not the values from before
        // the press. A node at opacity 100 comes back at 255 if the opacity effect is enabled.
        setColorAndChildren(on ? m_effect.color : kWhite);
    }
    if (m_effect.opacityEnabled) {
        setOpacityAndChildren(on ? m_effect.opacity : kOpaque);
    }
}

void KZBase::setIsSelected(bool selected) {
    m_selected = selected;
    setEffect(selected);
    // Reported last, so that a listener finds the new state and look in place.
    doEventSelected(&m_node, selected);
}

void KZBase::noClickMoveEffect() {
    m_effect = {.onClick = false,
                .onMove = false,
                .opacityEnabled = false,
                .colorEnabled = false,
                .opacity = kOpaque,
                .color = kWhite};
}

void KZBase::defaultClickMoveEffect() {
    // Replaces the whole effect: fields not named here return to their defaults, whatever was set
    // earlier.
    m_effect = {.opacity = kPresetPressedOpacity};
}

void KZBase::setSelectedSpriteSuffix(const std::string& suffix, const std::optional<std::string>& extra, bool async) {
    // Leaving out the extra keeps the previous one, while an empty string given on purpose
    // replaces it.
    m_selectedSuffix = {suffix, extra.value_or(m_selectedSuffix.extra), async};
}

void KZBase::setDisabledSpriteSuffix(const std::string& suffix, const std::optional<std::string>& extra) {
    m_disabledSuffix = {suffix, extra.value_or(m_disabledSuffix.extra)};
}

void KZBase::setOpacityAndChildren(std::uint8_t opacity) {
    m_node.setOpacity(opacity);
    // The node's own opacity already reaches its children, so setting theirs too would dim them
    // twice.
    if (m_node.isCascadeOpacityEnabled()) {
        return;
    }
    for (Node* child : m_node.getChildren()) {
        if (KZBase* base = convertToKZBase(child)) {
            base->setOpacityAndChildren(opacity);
        } else {
            child->setOpacity(opacity);
        }
    }
}

void KZBase::setColorAndChildren(Color3 color) {
    m_node.setColor(color);
    if (m_node.isCascadeColorEnabled()) {
        return;
    }
    for (Node* child : m_node.getChildren()) {
        if (KZBase* base = convertToKZBase(child)) {
            base->setColorAndChildren(color);
        } else {
            child->setColor(color);
        }
    }
}

void KZBase::setGrayEnabled(bool on, bool children) {
    // An unchanged state skips just this node. The children are still visited, as one of them may
    // have been added or changed since.
    if (m_gray != on) {
        m_gray = on;
        showGray(on);
    }
    if (!children) {
        return;
    }
    for (Node* child : m_node.getChildren()) {
        if (KZBase* base = convertToKZBase(child)) {
            base->setGrayEnabled(on, true);
        } else {
            showSpriteGray(child, on);
        }
    }
}

void KZBase::showGray(bool on) {
    showSpriteGray(&m_node, on);
}

} // namespace ravok
