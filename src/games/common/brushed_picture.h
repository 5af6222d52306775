#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace ravok {

class KZCanvas;
class RenderTexture;
class Texture;

/// What the child sees of the strokes on a hidden canvas: a picture that they rub out, bring out or paint over.
///
/// Put `getTexture()` on a slot or a sprite once; it is upright there, and follows every later change. The strokes are
/// stretched over the picture, so the canvas may have any size.
///
///     init:       m_hair = BrushedPicture(file); pet->setSlotTexture(slot, m_hair.getTexture());
///     each step:  canvas->doTouchMoved(touch); m_hair.erase(*canvas);
class BrushedPicture {
public:
    BrushedPicture();
    /// Shows the whole picture, and keeps its size for good. One that cannot be loaded is reported.
    explicit BrushedPicture(const std::string& file);
    BrushedPicture(BrushedPicture&&) noexcept;
    BrushedPicture& operator=(BrushedPicture&&) noexcept;
    ~BrushedPicture();

    /// False without a picture; everything else then does nothing.
    explicit operator bool() const { return getTexture() != nullptr; }
    Texture* getTexture() const;
    /// In pixels.
    Size getSize() const;

    /// Chooses the picture that the operations below work with. What shows stays as it is.
    void setPicture(const std::string& file);
    void showWhole();
    /// Shows the picture except where the canvas has strokes.
    void erase(const KZCanvas& strokes);
    /// Shows the picture only where the canvas has strokes.
    void reveal(const KZCanvas& strokes);
    /// Shows the picture where the canvas has strokes, and what showed before everywhere else.
    void paintOver(const KZCanvas& strokes);

private:
    RefPtr<Texture> m_picture;
    RefPtr<RenderTexture> m_shown;
    RefPtr<RenderTexture> m_scratch; ///< For `paintOver`.
};

} // namespace ravok
