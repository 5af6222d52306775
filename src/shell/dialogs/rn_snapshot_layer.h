#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/layers/kz_layer.h"

namespace ravok {

class KZButton;
class KZSprite;
class Sprite;
class Texture;

/// Shows a screenshot or a stored photo in a frame over the scene, after a camera flash, with a close button at the
/// corner and a row of share buttons underneath. A scene keeps one, hidden between photos.
class RNSnapshotLayer : public KZLayer {
public:
    /// `onButtonClick` hears every button; its event is null for a close that no finger caused.
    static RNSnapshotLayer* create(TouchCallback onButtonClick);

    bool init(TouchCallback onButtonClick);

    /// The button tagged `RNToolbar::kCloseButtonTag` closes the viewer; all others go into the row. Never null.
    KZButton* addButton(const std::string& file, int tag, float scale = 1.f, float x = 0.f, float y = 0.f,
                        const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                        int touchPriority = 0);

    /// These take the picture as `KZUtils::captureScreen` does, which makes it the last screenshot.
    void snapShow(Node* node, const Rect& rect, bool flash, bool frameSize);
    void snapShow(Node* node, bool flash, bool frameSize);
    void snapShow(const std::string& imageFile, bool flash);
    /// Without a texture nothing is shown, and the scene is told that the viewer has closed.
    void show(Texture* texture, bool flash);
    /// `notifyClose` reports a click on the close button.
    void hide(bool notifyClose);

    void setOnButtonClick(TouchCallback callback) { m_onButtonClick = std::move(callback); }
    /// The frame's x scale in a portrait window, and its y scale in a landscape one. Without them the frame fills the
    /// visible area.
    void setScaleToWidth(float scale) { m_scaleToWidth = scale; }
    void setScaleToHeight(float scale) { m_scaleToHeight = scale; }
    Sprite* getSnapshotSprite() const { return m_picture; }

    void onEnter() override;

private:
    using KZLayer::init;

    void onButtonClick(Node* button, KZTouchEvent* event);
    void reportClick(Node* button, KZTouchEvent* event);
    void setControlVisibleEnabled(bool on);
    /// Reads the frame on its first showing; false when it cannot be read.
    bool hasFrame();
    void layOutFrame(bool portrait);
    void layOutPicture(bool portrait);
    void layOutButtonRow();
    void playCameraEffect();

    TouchCallback m_onButtonClick;
    KZSprite* m_frame = nullptr;
    KZSprite* m_flash = nullptr;
    Sprite* m_picture = nullptr;
    KZButton* m_closeButton = nullptr;
    std::vector<KZButton*> m_buttons;
    std::optional<float> m_scaleToWidth;
    std::optional<float> m_scaleToHeight;
    bool m_firstEnter = true;
};

} // namespace ravok
