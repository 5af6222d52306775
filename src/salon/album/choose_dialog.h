#pragma once

#include <array>
#include <functional>

namespace ravok {

class KZLayer;
class KZLayerJson;
class KZSprite;
class Node;
class RNModalDialogEx;
struct KZTouchEvent;

/// Asks whether a photo should really be deleted. Any close but by the yes button is a no.
class ChooseDialog {
public:
    using AnswerCallback = std::function<void(bool deleteClick)>;

    /// Turns the layout's "popup" into the dialog. False when the layout lacks a part.
    bool init(KZLayerJson& layout, int zOrder, AnswerCallback onAnswer);

    void showDialog();
    /// From `showDialog` until the answer is given.
    bool getShow() const { return m_show; }

private:
    void enableButtons(bool enabled);
    void onDialogClose();
    bool onDialogSpriteTouchAble(Node* button) const;
    void onDialogSpriteTouchEnd(Node* button, const KZTouchEvent& event);

    RNModalDialogEx* m_dialog = nullptr;
    KZLayer* m_content = nullptr;
    /// Yes, then no.
    std::array<KZSprite*, 2> m_buttons{};
    AnswerCallback m_onAnswer;
    bool m_show = false;
    bool m_deleteClick = false;
};

} // namespace ravok
