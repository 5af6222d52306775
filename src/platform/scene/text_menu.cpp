/*
 * Shows a column or any other layout of text labels and runs a callback for the one on which a
 * touch ends. The touch listener follows one finger at a time: m_touched is set when a label is
 * hit and cleared by endTouch(). In between, highlight() keeps m_highlighted on the label under
 * the finger, and that label is the one chosen.
 */
#include "platform/scene/text_menu.h"

#include "platform/action/actions.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/label.h"

namespace ravok {

namespace {

constexpr float kHighlightScale = 1.2f;
constexpr float kHighlightSeconds = 0.1f;

void swellTo(Node* label, float scale) {
    if (label) {
        // Stops a swell still under way, which would fight over the scale; other actions on the
        // label end too.
        label->stopAllActions();
        label->runAction(scaleTo(kHighlightSeconds, scale));
    }
}

} // namespace

TextMenu* TextMenu::create() {
    return autoreleased<TextMenu>();
}

TextMenu::TextMenu() {
    TouchListener* listener = TouchListener::create();
    listener->swallowsTouches = true;
    listener->onBegan = [this](const Touch& touch) {
        // A second finger finds no label while the first is down, so it is refused.
        Node* label = m_touched ? nullptr : labelAt(touch.location);
        if (label) {
            m_touched = true;
            highlight(label);
        }
        return label != nullptr;
    };
    listener->onMoved = [this](const Touch& touch) { highlight(labelAt(touch.location)); };
    listener->onEnded = [this](const Touch&) { endTouch(true); };
    listener->onCancelled = [this](const Touch&) { endTouch(false); };
    EventDispatcher::instance().addListener(listener, this);
}

Label* TextMenu::addItem(const std::string& text, const Vec2& position, std::function<void()> onChosen,
                         float fontSize) {
    Label* label = Label::create(text, fontSize);
    label->setPosition(position);
    addChild(label);
    m_items.push_back({label, std::move(onChosen)});
    return label;
}

Node* TextMenu::labelAt(const Vec2& worldPoint) const {
    const Vec2 point = convertToNodeSpace(worldPoint);
    // Bounding boxes are in the menu's space, hence the converted point. Where labels overlap, the
    // one added first wins.
    const auto hit = std::ranges::find_if(m_items, [&](const Item& item) {
        return item.label->isVisibleInTree() && item.label->getBoundingBox().contains(point);
    });
    return hit != m_items.end() ? hit->label.get() : nullptr;
}

void TextMenu::highlight(Node* label) {
    // Without this test, each small move of the finger would restart the swelling.
    if (label != m_highlighted) {
        swellTo(m_highlighted, 1.f);
        swellTo(label, kHighlightScale);
        m_highlighted = label;
    }
}

void TextMenu::endTouch(bool choose) {
    // Looked up before highlight(nullptr) clears m_highlighted. If the finger has slid off the
    // labels, nothing matches and no callback runs.
    const auto item = std::ranges::find(m_items, m_highlighted, [](const Item& each) { return each.label.get(); });
    m_touched = false;
    highlight(nullptr);
    if (choose && item != m_items.end() && item->onChosen) {
        // A copy, because it may add items or remove the menu.
        std::function<void()>(item->onChosen)();
    }
}

} // namespace ravok
