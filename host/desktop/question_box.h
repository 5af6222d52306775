#pragma once

#include <optional>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/picture.h"
#include "platform/core/geometry.h"
#include "platform/render/image.h"

namespace ravok {

/// A question on a card in front of the dimmed game.
///
/// It is drawn inside the game's window, with the platform layer's text setter, because the system's own boxes need
/// fonts or helper programs that many desktops lack, cannot set Chinese, and are too small for a finger.
class QuestionBox {
public:
    /// `backdrop` is the game's last frame; the box's picture has its size.
    QuestionBox(const Question& question, Image backdrop);

    const Picture& picture() const { return m_picture; }
    /// Positions are fractions of the picture, from its top left corner.
    const Rect& buttonArea(int index) const { return m_buttons.at(index); }

    /// A button is chosen by a finger that both lands and lifts on it.
    void touch(RavokTouchPhase phase, Vec2 position);
    void chooseSafeButton() { m_choice = m_safeButton; }
    std::optional<int> choice() const { return m_choice; }

private:
    std::optional<int> buttonAt(Vec2 position) const;

    Picture m_picture;
    std::vector<Rect> m_buttons;
    int m_safeButton;
    std::optional<int> m_pressed;
    std::optional<int> m_choice;
};

} // namespace ravok
