#pragma once

#include "platform/scene/node.h"

#include <functional>
#include <string>
#include <vector>

namespace ravok {

class Label;

/// Lines of text that can be tapped. The item under the finger swells, and is chosen when the finger lifts on it.
class TextMenu : public Node {
public:
    static constexpr float kDefaultFontSize = 32.f;

    static TextMenu* create();

    TextMenu();

    /// Adds an item centred on `position`, and returns its label.
    Label* addItem(const std::string& text, const Vec2& position, std::function<void()> onChosen,
                   float fontSize = kDefaultFontSize);

private:
    struct Item {
        RefPtr<Node> label;
        std::function<void()> onChosen;
    };

    Node* labelAt(const Vec2& worldPoint) const;
    void highlight(Node* label);
    void endTouch(bool choose);

    std::vector<Item> m_items;
    Node* m_highlighted = nullptr;
    bool m_touched = false;
};

} // namespace ravok
