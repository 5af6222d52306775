#pragma once

#include "platform/render/blend.h"
#include "platform/render/texture.h"
#include "platform/render/vertex.h"
#include "platform/scene/node.h"

#include <string>

namespace ravok {

class Program;
struct Material;
struct SpriteFrame;

/// A node that shows a texture, or a rectangle of one, at one pixel a unit. Its content size is the picture's.
/// The factories answer null, quietly, for a missing picture.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(const SpriteFrame* frame);

    Sprite();
    ~Sprite() override;

    // Initialising again is allowed. It centres the anchor and resets the flips and the blend; a failure changes
    // nothing. Every form ends in initWithTexture(texture, rect, rotated).
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(const SpriteFrame* frame);

    /// Shows the whole of another texture (null: nothing) and takes its size; everything else stays.
    void setTexture(Texture* texture);
    /// The same for a picture file; false, and no change, when it cannot be loaded.
    bool setTexture(const std::string& file);
    Texture* getTexture() const { return m_texture.get(); }

    /// Shows that part of the texture (pixels from its top left) and takes its size.
    void setTextureRect(const Rect& rect, bool rotated = false);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rotated; }
    void setSpriteFrame(const SpriteFrame& frame);
    /// What the sprite shows now.
    SpriteFrame getSpriteFrame() const;

    /// Flips mirror the picture within the sprite's rectangle, and leave its children alone.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    virtual void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    /// Null is the ordinary program.
    virtual void setProgram(Program* program);
    Program* getProgram() const { return m_program.get(); }

    /// The picture's corners in node space, in the displayed colour and opacity.
    Quad getQuad() const;

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    Material material() const;

private:
    void updateQuad();

    RefPtr<Texture> m_texture;
    RefPtr<Program> m_program;
    Rect m_rect;
    Vec2 m_frameOffset;
    Size m_frameSize;
    Quad m_quad{};
    BlendFunc m_blend;
    bool m_rotated = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace ravok
