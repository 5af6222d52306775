#pragma once

#include "platform/render/blend.h"
#include "platform/scene/node.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ravok {

class KZPenSprite;
class RenderTexture;

/// Turns points, lines and curves into a row of stamps of one picture, drawn into whichever render texture is begun.
///
/// Within a continuous line the stamps stay exactly one draw step apart, however the line is cut into calls. The
/// renderer copies each stamp as it is made, so one sprite serves for all of them and a call is one batch.
class KZPen : public Node {
public:
    /// Null when the picture cannot be loaded.
    static KZPen* create(const std::string& file);

    using Node::init;
    bool init(const std::string& file);
    /// A single pen with the same picture, size, colour, opacity, rotation, blend and step.
    virtual KZPen* clone();
    virtual bool isDoublePen() const { return false; }
    const std::string& getPenImageFileName() const { return m_file; }

    // The look of a stamp.

    void setPenColor(Color3 color);
    Color3 getPenColor() const;
    void setPenOpacity(std::uint8_t opacity);
    std::uint8_t getPenOpacity() const;
    void setPenBlendMode(BlendFunc blend);
    BlendFunc getPenBlendMode() const;
    void setPenEraserMode(bool on) { setPenBlendMode(on ? kBlendErase : kBlendNormal); }
    void setPenRotate(float degrees);
    float getPenRotation() const;
    /// A scale of the picture.
    virtual void setPenSize(float scale);
    float getPenSize() const;
    /// The longer side of a stamp.
    float getPenTextureSize() const;
    void setAntiAliasTexParameters();
    /// The distance between stamps; less than 1 is ignored.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return m_drawStep; }

    // What changes from stamp to stamp.

    void setRandomPenRotate(bool on, int maxDegrees);
    /// Turns each stamp along the line.
    void setPenAutoRotate(bool on) { m_autoRotate = on; }
    bool isPenAutoRotate() const { return m_autoRotate; }
    void setRandomPenSize(float smallest, float largest);
    /// The source of random and smooth colours.
    void setPenColorArray(std::vector<Color3> colors) { m_colors = std::move(colors); }
    void setRandomPenColorEveryPoint(bool on) { m_randomColor = on; }
    bool isRandomPenColorEveryPoint() const { return m_randomColor; }
    /// Shades through the colours and round again, taking `steps` stamps from one to the next.
    void setSmoothPenColorEveryPoint(bool on, int steps);
    bool isSmoothPenColorEveryPoint() const { return m_smoothColor; }

    Color3 getPenRandomColor() const;
    void randomPenColor();
    /// Jumps to a random place in the smooth cycle.
    void randomSmoothPenColor();
    Color3 getNextSmoothPenColor();
    void setSmoothPenColor(std::int64_t index, std::int64_t step);
    /// Remembers the colour and the place in the cycle, so that a stroke can be drawn again alike.
    void backupPenColor();
    void restorePenColor();

    // Drawing.

    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    /// Draws the first stamp of a pen that turns along the line, if the line never showed a direction.
    void drawPendingStamp();
    bool isDrawContinuousLine() const { return m_continuous; }
    /// A target that the pen begins and ends itself during a continuous line; null for none.
    void setDrawContinuousLineRender(RenderTexture* render);

    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to);
    void drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to);
    /// A curve through the points, closed when the last equals the first. Tension 0 keeps sharp corners sharp.
    void drawSmoothLine(std::span<const Vec2> points, float tension);

    struct ControlPoints {
        Vec2 incoming;
        Vec2 outgoing;
    };
    static ControlPoints computeControlPoint(Vec2 previous, Vec2 corner, Vec2 next, float tension);

private:
    struct CyclePlace {
        std::int64_t index = 0;
        std::int64_t step = 0;
    };

    /// Runs `stamps` with the pen's own target begun, if it has one.
    template <class Stamps>
    void drawing(Stamps stamps);
    /// False when the line is too short for a stamp.
    bool _drawLine(Vec2 from, Vec2 to);
    void _visitSprite(Vec2 position, Vec2 direction);
    Color3 cycleColor() const;

    std::string m_file;
    RefPtr<KZPenSprite> m_stamp;
    WeakPtr<RenderTexture> m_ownTarget;
    int m_drawStep = 1;

    bool m_continuous = false;
    bool m_firstStampPending = false;
    bool m_firstRotationPending = false;
    Vec2 m_lastStampPoint;

    bool m_autoRotate = false;
    bool m_randomRotation = false;
    int m_maxRotationDegrees = 0;
    float m_smallestSize = 1.f;
    float m_largestSize = 1.f;

    std::vector<Color3> m_colors;
    bool m_randomColor = false;
    bool m_smoothColor = false;
    int m_smoothSteps = 1;
    CyclePlace m_cycle;
    CyclePlace m_backupCycle;
    Color3 m_backupColor;
};

/// A pen that stamps into one target while a second, inner pen stamps into another, so that one stroke can have an
/// outline which never covers its own fill.
class KZPenDouble : public KZPen {
public:
    /// Null when either picture cannot be loaded.
    static KZPenDouble* create(const std::string& file, std::uint8_t opacity, const std::string& innerFile);

    using KZPen::init;
    bool init(const std::string& file, std::uint8_t opacity, const std::string& innerFile);
    void setPenRender(RenderTexture* outer, RenderTexture* inner);

    bool isDoublePen() const override { return true; }
    void setPenSize(float scale) override;
    void setDrawStep(int step) override;
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) override;

private:
    RefPtr<KZPen> m_inner;
};

} // namespace ravok
