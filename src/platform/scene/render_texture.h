#pragma once

#include "platform/render/image.h"
#include "platform/scene/node.h"

#include <string>

namespace ravok {

class Sprite;
class Texture;

/// A picture that nodes can be drawn into, at any time, and a node that shows it.
///
///     target->beginWithClear(0, 0, 0, 0);
///     target->drawNode(*sprite);
///     target->end();
///
/// One unit is one pixel from the bottom left. The node itself has no size: its sprite is centred on its position.
/// Rows are stored bottom first, so getTexture() is upside down on any sprite or slot but getSprite().
class RenderTexture : public Node {
public:
    /// Starts transparent. Null unless both sides are from 1 to Image::kMaxSidePixels. Only 3-D needs `withDepth`.
    static RenderTexture* create(int width, int height, bool withDepth = false);

    RenderTexture(Texture& texture, bool withDepth);
    ~RenderTexture() override;

    /// Sends all drawing here until end(), on top of what the picture holds.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    /// Between begin() and end(): draws a node and its children by its own transform, ignoring its parents'.
    void drawNode(Node& node);
    /// The picture is complete when this returns; no flush is needed.
    void end();
    void clear(float r, float g, float b, float a);

    /// On (the default), drawing is batched until end(); off, each drawNode() reaches the picture at once.
    void setQueueRenderMode(bool queued) { m_queued = queued; }
    bool isQueueRenderMode() const { return m_queued; }

    Sprite* getSprite() const;
    Texture* getTexture() const { return m_texture.get(); }

    /// A copy of the picture (premultiplied), top row first unless told otherwise. Waits for the GPU.
    Image newImage(bool topRowFirst = true) const;
    /// Fills `image`, at its own size, with the pixels from the bottom left on, bottom row first.
    void readImage(Image& image) const;
    /// Replaces the picture with an image of the same size whose bottom row is first.
    bool replaceWithImage(const Image& image);
    /// Writes the picture upright to a PNG or JPEG file, so that loading it gives the same look.
    bool saveToFile(const std::string& path) const;

private:
    RefPtr<Texture> m_texture;
    RefPtr<Sprite> m_sprite;
    bool m_withDepth = false;
    bool m_queued = true;
};

} // namespace ravok
