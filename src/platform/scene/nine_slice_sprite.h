#pragma once

#include "platform/scene/sprite.h"

namespace ravok {

/// A sprite that fills its content size by stretching the middle of its picture and keeping the corners as they are.
class NineSliceSprite : public Sprite {
public:
    static NineSliceSprite* create();
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* createWithTexture(Texture* texture);

    /// The part that stretches, in pixels from the picture's top left. An empty rectangle means the middle third.
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }
    /// Off, it draws as a plain sprite.
    void setScale9Enabled(bool enabled) { m_sliced = enabled; }
    bool isScale9Enabled() const { return m_sliced; }
    /// The size of the picture.
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    Rect m_capInsets;
    bool m_sliced = true;
};

} // namespace ravok
