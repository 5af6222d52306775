#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace ravok {

class KZLayer;
class KZLayerJson;
class KZScrollLayer;
class KZSprite;

/// The panel of one dress-up category. It comes down like a roller blind from its take-off button; the lower rod
/// carries the clear button, and between the two scrolls a bar of items. The nodes belong to the layout.
class RollPanel {
public:
    /// Makes a button of a sprite, which swells by `factor` under the finger.
    static void makeButton(KZSprite* sprite, float factor, std::function<void()> onClick);

    /// Finds the panel's nodes and hides it. `lastSpace` is the room after the last item. False when a node is missing.
    bool init(const KZLayerJson* layout, const std::string& panelName, float lastSpace);

    /// Shows the panel with its take-off button at that world point, lets it down and slides the bar to its first item.
    void unroll(Vec2 world, std::function<void()> onOpen);
    /// Winds it up and hides it.
    void rollUp(std::function<void()> onClosed);

    KZScrollLayer* getBar() const { return m_bar; }
    KZSprite* getTakeOffButton() const { return m_takeOffButton; }
    KZSprite* getClearButton() const { return m_clearButton; }
    /// In the bar's order.
    const std::vector<KZSprite*>& getIcons() const { return m_icons; }

private:
    /// Where the lower rod is when the clear button lies under the take-off button.
    Vec2 rolledUpPosition() const;
    void roll(Vec2 to, std::function<void()> onEnd);
    void startChangeShowRect();
    void stopChangeShowRect();
    void changeShowRect();

    KZLayer* m_panel = nullptr;
    KZLayer* m_rollLayer = nullptr;
    KZScrollLayer* m_bar = nullptr;
    KZSprite* m_takeOffButton = nullptr;
    KZSprite* m_panelBottom = nullptr;
    KZSprite* m_clearButton = nullptr;
    std::vector<KZSprite*> m_icons;
};

} // namespace ravok
