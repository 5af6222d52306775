#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace ravok {

class KZCanvas;
class KZSprite;
class RenderTexture;
class Texture;

/// The polish on one nail: the child's strokes, and the picture of the nail with those strokes cut to its shape.
class NailCanvas : public Ref {
public:
    /// Null when the nail's picture or the pen cannot be loaded.
    static NailCanvas* create(const std::string& nailImage);

    NailCanvas();
    ~NailCanvas() override;
    bool init(const std::string& nailImage);

    /// Carries the stroke on to a pixel of the nail's picture, or begins one there. Without a colour it wipes off.
    void strokeTo(Vec2 pixel, std::optional<Color3> color);
    void endStroke() { m_strokeEnd.reset(); }

    /// Always the same texture, upside down.
    Texture* getTexture() const;

private:
    void compose();

    RefPtr<KZSprite> m_nail;
    RefPtr<KZCanvas> m_strokes;
    RefPtr<RenderTexture> m_picture;
    std::optional<Vec2> m_strokeEnd;
};

} // namespace ravok
