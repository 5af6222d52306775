#pragma once

#include <string>

#include "toolkit/sprites/kz_sprite_image_view.h"

namespace ravok {

class Label;

/// An image button with an optional title, a click sound, a click animation and an idle animation. All animations
/// play around the scale that the button has when its scene has finished entering.
class KZButton : public KZSpriteImageView {
public:
    enum class ClickAniType {
        None = 0,
        Bounce = 1, ///< Bounces on each click, and drops further clicks meanwhile.
        Squash = 2, ///< Squashes under the finger and bounces back when it leaves.
    };
    enum class NormalAniType { None = 0, Bounce = 1, Pulse = 2, Wobble = 3 };

    static KZButton* create();
    /// Null when the file cannot be loaded.
    static KZButton* create(const std::string& file);

    /// What buttons made from now on start with.
    static void setDefaultClickAniType(ClickAniType type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(NormalAniType type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(const std::string& name) { s_defaultClickSoundName = name; }

    KZButton();

    void setTitle(const std::string& text);
    /// These two leave a button that already has a title as it is.
    void setTitle(const std::string& text, const std::string& fontFile, float size, Color3 color);
    void setTitleSystemFont(const std::string& text, const std::string& fontName, float size, Color3 color);
    void setTitleFont(const std::string& fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(Color3 color);
    /// Null until a title has been set.
    Label* getTitleControl() const { return m_title; }

    ClickAniType getClickAniType() const { return m_clickAniType; }
    void setClickAniType(ClickAniType type);
    NormalAniType getNormalAniType() const { return m_normalAniType; }
    void setNormalAniType(NormalAniType type);
    const std::string& getClickSoundName() const { return m_clickSoundName; }
    /// A key for `KZUtils::playEffect`; empty is silent.
    void setClickSoundName(const std::string& name) { m_clickSoundName = name; }

    void playNormalAni();
    void playJumpAni();
    /// False while the bounce of the previous click still runs.
    bool playClickAniScale();

    void onEnterTransitionDidFinish() override;
    bool doEventTouchAble(Node* node, KZTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, KZTouchEvent* event) override;
    void doEventClick(Node* node, KZTouchEvent* event) override;
    void doEventTouchEnded(Node* node, KZTouchEvent* event) override;

private:
    Label* title();
    Action* idleCycle() const;
    void squash();
    void springBack(Action* bounce);

    static inline ClickAniType s_defaultClickAniType = ClickAniType::None;
    static inline NormalAniType s_defaultNormalAniType = NormalAniType::None;
    static inline std::string s_defaultClickSoundName;

    Label* m_title = nullptr;
    ClickAniType m_clickAniType = s_defaultClickAniType;
    NormalAniType m_normalAniType = s_defaultNormalAniType;
    std::string m_clickSoundName = s_defaultClickSoundName;
    bool m_pressed = false;
};

} // namespace ravok
