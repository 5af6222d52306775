/*
 * Draws lines and curves as rows of stamps of a single sprite. Smooth lines are split into Bézier
 * curves, curves into short straight pieces, and each piece ends in _drawLine, which decides where
 * stamps fall and remembers the last one for the next piece. _visitSprite then gives each stamp
 * its colour, rotation and size and renders it. Between beginDrawContinuousLine and
 * endDrawContinuousLine that memory is kept from call to call; outside them each drawing call
 * starts a row of its own. The double pen repeats the basic calls on an inner pen.
 */
#include "toolkit/canvas/kz_pen.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {

namespace {

// Stands in for the last stamp until the first piece of a line sets a real one.
constexpr Vec2 kNowhere{-99999.f, -99999.f};
// A point further away than this comes from a collapsed transform, and would take for ever to reach.
constexpr float kLongestLine = 1e5f;
constexpr int kCurveSampleLength = 4;
constexpr int kTapDirectionRange = 10;

// How round a corner of a smooth line is drawn: not at all when it is sharp, fully when it is blunt.
constexpr float kSharpCornerDegrees = 15.f;
constexpr float kBluntCornerDegrees = 135.f;
constexpr float kDegreesPerFullTension = 90.f;
constexpr float kFullTension = 1.f / 3.f;

float tensionOfCorner(Vec2 previous, Vec2 corner, Vec2 next) {
    // The angle is 180 on a straight run. At 60 degrees the tension is (60 - 15) / 90 of a third,
    // which is one sixth; at 15 or less it is 0 and the corner stays a corner.
    const float degrees = KZUtils::subDegree(KZUtils::twoPointDegreeNormal(previous, corner),
                                             KZUtils::twoPointDegreeNormal(next, corner));
    if (degrees >= kBluntCornerDegrees) {
        return kFullTension;
    }
    return std::max(degrees - kSharpCornerDegrees, 0.f) / kDegreesPerFullTension * kFullTension;
}

std::int64_t wrapped(std::int64_t index, std::size_t count) {
    // An empty list counts as one entry, which avoids a division by zero and gives 0. Adding the
    // size brings negative indexes back into range: -1 of 3 becomes 2.
    const auto size = static_cast<std::int64_t>(std::max<std::size_t>(count, 1));
    return (index % size + size) % size;
}

} // namespace

/// A pen's stamp. With the canvases' queue mode off, it reaches the picture at once.
class KZPenSprite : public Sprite {
public:
    static KZPenSprite* create(const std::string& file) {
        auto* sprite = autoreleased<KZPenSprite>();
        return sprite->initWithFile(file) ? sprite : nullptr;
    }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override {
        Sprite::draw(renderer, nodeToWorld);
        if (!KZCanvas::isUseRenderQueueMode()) {
            renderer.flush();
        }
    }
};

KZPen* KZPen::create(const std::string& file) {
    return createWithInit<KZPen>(file);
}

bool KZPen::init(const std::string& file) {
    m_file = file;
    // The setters and getters of the look go straight to this sprite, so they may be used only
    // after init has succeeded.
    m_stamp = KZPenSprite::create(file);
    if (!m_stamp) {
        logMissing("file", file);
        return false;
    }
    setAnchorPoint(kAnchorCentre);
    return true;
}

KZPen* KZPen::clone() {
    KZPen* copy = create(m_file);
    if (copy) {
        copy->setPenSize(getPenSize());
        // Must follow setPenSize, which sets both ends of the range to one value. The colour list
        // and the switches for random, smooth and turning stamps are not copied.
        copy->setRandomPenSize(m_smallestSize, m_largestSize);
        copy->setPenColor(getPenColor());
        copy->setPenOpacity(getPenOpacity());
        copy->setPenRotate(getPenRotation());
        copy->setPenBlendMode(getPenBlendMode());
        copy->setDrawStep(m_drawStep);
    }
    return copy;
}

void KZPen::setPenColor(Color3 color) {
    m_stamp->setColor(color);
}

Color3 KZPen::getPenColor() const {
    return m_stamp->getColor();
}

void KZPen::setPenOpacity(std::uint8_t opacity) {
    m_stamp->setOpacity(opacity);
}

std::uint8_t KZPen::getPenOpacity() const {
    return m_stamp->getOpacity();
}

void KZPen::setPenBlendMode(BlendFunc blend) {
    m_stamp->setBlendFunc(blend);
}

BlendFunc KZPen::getPenBlendMode() const {
    return m_stamp->getBlendFunc();
}

void KZPen::setPenRotate(float degrees) {
    m_stamp->setRotation(degrees);
}

float KZPen::getPenRotation() const {
    return m_stamp->getRotation();
}

void KZPen::setPenSize(float scale) {
    m_stamp->setScale(scale);
    // A single size ends any random range; otherwise the next stamp would pick its own scale
    // again.
    m_smallestSize = m_largestSize = scale;
}

float KZPen::getPenSize() const {
    return m_stamp->getScale();
}

float KZPen::getPenTextureSize() const {
    const Size size = m_stamp->getContentSize();
    return std::max(size.width, size.height) * getPenSize();
}

void KZPen::setAntiAliasTexParameters() {
    m_stamp->getTexture()->setSmooth(true);
}

void KZPen::setDrawStep(int step) {
    // A step of 0 would keep the loop in _drawLine from ever reaching the end of a line.
    if (step > 0) {
        m_drawStep = step;
    }
}

void KZPen::setRandomPenRotate(bool on, int maxDegrees) {
    m_randomRotation = on;
    m_maxRotationDegrees = maxDegrees;
}

void KZPen::setRandomPenSize(float smallest, float largest) {
    m_smallestSize = smallest;
    m_largestSize = largest;
    if (smallest == largest) {
        setPenSize(smallest);
    }
}

void KZPen::setSmoothPenColorEveryPoint(bool on, int steps) {
    m_smoothColor = on;
    // At least 1, because the cycle divides by it.
    m_smoothSteps = std::max(steps, 1);
    if (on) {
        randomSmoothPenColor();
    }
}

Color3 KZPen::getPenRandomColor() const {
    if (!m_colors.empty()) {
        return m_colors[KZUtils::randomInt(static_cast<int>(m_colors.size()))];
    }
    const auto channel = [] { return static_cast<std::uint8_t>(KZUtils::randomInt(256)); };
    return {channel(), channel(), channel()};
}

void KZPen::randomPenColor() {
    if (m_smoothColor) {
        // Only the place in the cycle changes here; the stamp takes its colour from there when it
        // is next drawn.
        randomSmoothPenColor();
    } else {
        setPenColor(getPenRandomColor());
    }
}

void KZPen::randomSmoothPenColor() {
    m_cycle = {KZUtils::randomInt(static_cast<int>(m_colors.size())), KZUtils::randomInt(m_smoothSteps)};
}

Color3 KZPen::getNextSmoothPenColor() {
    // With 4 steps the count runs from 0 to 4 before the next pair of colours begins. Step 4
    // already shows the second colour in full, and step 0 of the next pair shows it again.
    if (!m_colors.empty() && ++m_cycle.step > m_smoothSteps) {
        m_cycle = {wrapped(m_cycle.index + 1, m_colors.size()), 0};
    }
    return cycleColor();
}

void KZPen::setSmoothPenColor(std::int64_t index, std::int64_t step) {
    // Surplus steps are turned into whole colours: with 4 steps, step 10 moves the index on by 2
    // and leaves step 2.
    if (std::abs(step) > m_smoothSteps) {
        index += step / m_smoothSteps;
        step %= m_smoothSteps;
        step = step > 0 ? step : m_smoothSteps;
    }
    m_cycle = {wrapped(index, m_colors.size()), step};
    setPenColor(cycleColor());
}

Color3 KZPen::cycleColor() const {
    if (m_colors.empty()) {
        return kWhite;
    }
    // Wrapped on each use, since a shorter colour list may have been set after the index was
    // chosen.
    const Color3 from = m_colors[wrapped(m_cycle.index, m_colors.size())];
    const Color3 to = m_colors[wrapped(m_cycle.index + 1, m_colors.size())];
    // The step can lie outside the range, when it was given as a small negative number or the
    // number of steps was lowered later. Within it, step 1 of 4 between 100 and 200 gives 125.
    const float share = std::clamp(static_cast<float>(m_cycle.step) / static_cast<float>(m_smoothSteps), 0.f, 1.f);
    const auto mix = [share](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

void KZPen::backupPenColor() {
    m_backupColor = getPenColor();
    // The cycle is saved with the colour, as each stamp of a smooth-coloured line moves it on.
    // Random choices are not saved and come out differently in a second drawing.
    m_backupCycle = m_cycle;
}

void KZPen::restorePenColor() {
    setPenColor(m_backupColor);
    m_cycle = m_backupCycle;
}

void KZPen::setDrawContinuousLineRender(RenderTexture* render) {
    // Held weakly: if the render texture is gone, the stamps go to whichever target is begun at
    // the time.
    m_ownTarget = render;
}

template <class Stamps>
void KZPen::drawing(Stamps stamps) {
    if (!m_continuous) {
        m_firstStampPending = true;
    }
    // The strong reference keeps the target alive from begin to end. Outside a continuous line the
    // pen's own target is not used.
    const RefPtr<RenderTexture> target = m_continuous ? m_ownTarget.lock() : nullptr;
    if (target) {
        target->begin();
    }
    stamps();
    if (target) {
        target->end();
    }
}

void KZPen::beginDrawContinuousLine() {
    m_continuous = true;
    m_firstStampPending = true;
    m_firstRotationPending = m_autoRotate;
    m_lastStampPoint = kNowhere;
}

void KZPen::endDrawContinuousLine() {
    // Comes before the flag is cleared, so that this stamp still reaches the pen's own target.
    drawPendingStamp();
    m_continuous = false;
}

void KZPen::drawPendingStamp() {
    // The flag is cleared as it is read, so a second call draws nothing. A tap has no direction,
    // so a random one is made up.
    if (std::exchange(m_firstRotationPending, false)) {
        const auto component = [] { return static_cast<float>(KZUtils::randomInt(kTapDirectionRange)); };
        drawing([&] { _visitSprite(m_lastStampPoint, {component(), component()}); });
    }
}

void KZPen::drawLine(Vec2 from, Vec2 to) {
    drawing([&] { _drawLine(from, to); });
}

void KZPen::drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    // The way along the control points is never shorter than the curve, so samples lie at most
    // about 4 apart on average: a way of 100 gives 25. A length that is too great or not a number
    // gives none, and only the straight line to the end is tried.
    const float length = from.distance(control1) + control1.distance(control2) + control2.distance(to);
    const int samples = length < kLongestLine ? static_cast<int>(length) / kCurveSampleLength : 0;
    drawing([&] {
        Vec2 previous = from;
        for (int i = 0; i < samples; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(samples);
            const Vec2 point = cubicBezierPoint(from, control1, control2, to, t);
            // The start point matters to _drawLine only while a first stamp is pending; after that
            // it measures from its last stamp.
            if (_drawLine(previous, point)) {
                previous = point;
            }
        }
        // The samples stop short of t = 1, so the end is reached here.
        _drawLine(previous, to);
    });
}

void KZPen::drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to) {
    // The same curve written as a cubic: each control point lies two thirds of the way from its
    // end to the single one. On an axis, 0, 3, 6 gives controls at 2 and 4. Going through
    // drawBezier lets the double pen draw it with both pens.
    const Vec2 control1 = from + (control - from) * (2.f / 3.f);
    drawBezier(from, control1, control1 + (to - from) / 3.f, to);
}

KZPen::ControlPoints KZPen::computeControlPoint(Vec2 previous, Vec2 corner, Vec2 next, float tension) {
    if (tension == 0.f) {
        tension = tensionOfCorner(previous, corner, next);
    }
    const float before = corner.distance(previous);
    const float both = before + corner.distance(next);
    // Both handles lie parallel to the line from previous to next, so the curve passes the corner
    // without a kink, and the nearer neighbour gets the shorter one. For 0, 10, 40 on an axis and
    // a tension of 1/3 the share is 1/12, with handles at 6.67 and 20, each a third of the way to
    // its neighbour. If all three points coincide, both handles stay on the corner.
    const float share = both > 0.f ? tension * before / both : 0.f;
    return {corner + (previous - next) * share, corner - (previous - next) * (tension - share)};
}

void KZPen::drawSmoothLine(std::span<const Vec2> points, float tension) {
    if (points.size() < 3) {
        if (!points.empty()) {
            // A single point becomes a line from itself to itself, which is how a tap gets its
            // stamp.
            drawLine(points.front(), points.back());
        }
        return;
    }
    const std::size_t last = points.size() - 1;
    const bool closed = points.front() == points.back();
    const auto controlsAt = [&](std::size_t i) {
        // On a closed curve the first and last points are the same, so the neighbour across the
        // seam is the one next to the other end.
        return computeControlPoint(points[i == 0 ? last - 1 : i - 1], points[i], points[i == last ? 1 : i + 1],
                                   tension);
    };
    for (std::size_t i = 0; i < last; ++i) {
        // The end points of an open curve have a neighbour on one side only and so no handles;
        // their pieces use the single handle of the inner point.
        if (!closed && i == 0) {
            drawQuadraticBezier(points[0], controlsAt(1).incoming, points[1]);
        } else if (!closed && i + 1 == last) {
            drawQuadraticBezier(points[i], controlsAt(i).outgoing, points[last]);
        } else {
            drawBezier(points[i], controlsAt(i).outgoing, controlsAt(i + 1).incoming, points[i + 1]);
        }
    }
}

bool KZPen::_drawLine(Vec2 from, Vec2 to) {
    const bool first = std::exchange(m_firstStampPending, false);
    if (first) {
        m_lastStampPoint = from;
    }
    // Measuring from the last stamp, not from where the last call ended, is what keeps the spacing even.
    const Vec2 start = m_lastStampPoint;
    const float length = start.distance(to);
    const auto step = static_cast<float>(m_drawStep);
    // Written as a negation so that a length that is not a number is refused too. The next piece
    // then starts afresh from its own start point.
    if (!(length < kLongestLine)) {
        m_firstStampPending = true;
        return false;
    }
    if (length < step) {
        // A first piece shorter than a step still leaves a stamp, unless the pen turns along the
        // line and has to wait for a direction.
        if (first && !m_autoRotate) {
            _visitSprite(to, to - start);
        }
        // Keeping the old point lets short pieces add up: with a step of 10, pieces ending at 4, 8
        // and 12 leave nothing twice and then a stamp at 10.
        m_lastStampPoint = first ? to : start;
        return first;
    }
    // The length is at least one step here, and a step is at least 1, so the division is sound.
    const Vec2 direction = (to - start) / length;
    if (std::exchange(m_firstRotationPending, false)) {
        // The held-back first stamp of a turning pen, drawn now that the direction is known.
        _visitSprite(start, direction);
    }
    // Starts at 0 only when the start still needs its stamp. With a step of 10, a first line from
    // 0 to 25 stamps at 0, 10 and 20; going on to 32 stamps at 30, not at 35.
    for (int i = first && !m_autoRotate ? 0 : 1; static_cast<float>(i) * step <= length; ++i) {
        m_lastStampPoint = start + direction * (static_cast<float>(i) * step);
        _visitSprite(m_lastStampPoint, direction);
    }
    return true;
}

void KZPen::_visitSprite(Vec2 position, Vec2 direction) {
    m_stamp->setPosition(position);
    // Random colour goes before smooth colour, and below random rotation goes before turning along
    // the line.
    if (m_randomColor) {
        setPenColor(getPenRandomColor());
    } else if (m_smoothColor) {
        setPenColor(getNextSmoothPenColor());
    }
    if (m_randomRotation) {
        setPenRotate(static_cast<float>(m_maxRotationDegrees - Random::below(2 * m_maxRotationDegrees)));
    } else if (m_autoRotate) {
        setPenRotate(-KZUtils::twoPointDegreeNormal(direction, {}));
    }
    if (m_smallestSize != m_largestSize) {
        // Set on the sprite directly, as setPenSize would end the random range.
        m_stamp->setScale(Random::range(m_smallestSize, m_largestSize));
    }
    // Visited at once rather than as a child of the pen, so the same sprite can be moved on for
    // the next stamp and the pen's own place in the scene has no effect.
    m_stamp->visit(Renderer::instance(), {});
}

KZPenDouble* KZPenDouble::create(const std::string& file, std::uint8_t opacity, const std::string& innerFile) {
    return createWithInit<KZPenDouble>(file, opacity, innerFile);
}

bool KZPenDouble::init(const std::string& file, std::uint8_t opacity, const std::string& innerFile) {
    m_inner = KZPen::create(innerFile);
    if (!KZPen::init(file) || !m_inner) {
        return false;
    }
    // Needs the sprite that KZPen::init makes, and applies to the outer pen alone. Colour,
    // rotation and blend mode are likewise not passed on; size and step are.
    setPenOpacity(opacity);
    addChild(m_inner, 1);
    return true;
}

void KZPenDouble::setPenRender(RenderTexture* outer, RenderTexture* inner) {
    setDrawContinuousLineRender(outer);
    m_inner->setDrawContinuousLineRender(inner);
}

void KZPenDouble::setPenSize(float scale) {
    KZPen::setPenSize(scale);
    m_inner->setPenSize(scale);
}

void KZPenDouble::setDrawStep(int step) {
    KZPen::setDrawStep(step);
    m_inner->setDrawStep(step);
}

void KZPenDouble::beginDrawContinuousLine() {
    // Each pen keeps its own last stamp and pending flags, so both have to begin and end the line.
    KZPen::beginDrawContinuousLine();
    m_inner->beginDrawContinuousLine();
}

void KZPenDouble::endDrawContinuousLine() {
    KZPen::endDrawContinuousLine();
    m_inner->endDrawContinuousLine();
}

void KZPenDouble::drawLine(Vec2 from, Vec2 to) {
    KZPen::drawLine(from, to);
    m_inner->drawLine(from, to);
}

void KZPenDouble::drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    KZPen::drawBezier(from, control1, control2, to);
    // Quadratic curves and smooth lines are built from drawBezier and drawLine, so these two
    // overrides are enough to make the inner pen follow them.
    m_inner->drawBezier(from, control1, control2, to);
}

} // namespace ravok
