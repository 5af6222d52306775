#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/dialogs/rn_modal_dialog.h"

namespace ravok {

class KZLayerJson;
class KZSprite;
class Texture;

/// A snapshot viewer whose frame, buttons and animations come from a layout. It removes itself after closing.
///
/// The layout has a layer "mainLayer" that holds the frame sprite "bg", the layer "pic" for the picture, the sprite
/// "close" and any nodes whose names begin with "button"; and the animations "aniFlash", "aniShow" and "aniClose".
class RNSnapshotLayerJson : public RNModalDialog {
public:
    /// Adds the viewer to `parent`, or to the running scene for null, and shows it. Null when the layout or the picture
    /// is unusable.
    static RNSnapshotLayerJson* snapShow(const std::string& layoutFile, Texture* texture, Node* parent, int zOrder);
    static RNSnapshotLayerJson* snapShow(const std::string& layoutFile, const std::string& imageFile, Node* parent,
                                         int zOrder);

    bool init(const std::string& layoutFile, Texture* texture);

    /// Hears the "button..." nodes, and "close" at the start of any close.
    void setOnButtonClick(TouchCallback callback);
    void setButtonLabelString(const std::string& labelName, const std::string& text);
    KZLayerJson* getLayerJson() const { return m_layout; }
    KZSprite* getPictureSprite() const { return m_picture; }

private:
    using RNModalDialog::init;

    void doShowMaskLayer() override {}
    void doHideMaskLayer() override;
    void doShowAnimation(int type) override;
    void doCloseAnimation(int type) override;
    void doEventClosed() override;
    void doCloseHide() override {}

    std::vector<Node*> shareButtons() const;
    void fitFrameToPicture(KZLayer& mainLayer, const Size& opening);
    void playThen(const std::string& animation, std::function<void()> next);

    KZLayerJson* m_layout = nullptr;
    KZSprite* m_picture = nullptr;
    TouchCallback m_onButtonClick;
};

} // namespace ravok
