/*
 * Keeps a queue of dashes and draws them sliding forward as one batch of quads. New dashes join at
 * the back, and the fish takes them from the front as it swims. The flow changes no dash:
 * updateSegment advances one shared phase, from which draw works out the places anew.
 */
#include "games/body/fish/dashed_path.h"

#include "platform/render/renderer.h"
#include "shell/state/game_util.h"

namespace ravok {
namespace {

constexpr float kFlowSeconds = 0.5f;
// A dark edge keeps white dashes in sight on white fur.
constexpr Size kEdgeSize{12.5f, 8.5f};
constexpr Color4 kEdgeColor{19, 92, 124, 255};

} // namespace

DashedPath* DashedPath::create() {
    DashedPath* path = autoreleased<DashedPath>();
    return path->initWithFile(GameUtil::getInstance()->m_penBrushFile) ? path : nullptr;
}

void DashedPath::addDash(Vec2 from, Vec2 to) {
    m_dashes.push_back({from.lerp(to, 0.5f), (to - from).angleRadians()});
}

DashedPath::Dash DashedPath::takeOldest() {
    // The queue must not be empty, so callers look at getDashes first.
    const Dash oldest = m_dashes.front();
    m_dashes.pop_front();
    return oldest;
}

void DashedPath::clear() {
    m_dashes.clear();
    setColor({255, 255, 255});
}

void DashedPath::updateSegment(float dt) {
    // A step of 0.1 seconds adds 0.2. At the wrap each dash stands where the next one began, so no
    // jump is seen.
    m_flow = std::fmod(m_flow + dt / kFlowSeconds, 1.f);
}

void DashedPath::draw(Renderer& renderer, const Affine& nodeToWorld) {
    m_quads.clear();
    // All edges go in before the dashes, so that no edge covers a neighbouring dash.
    addQuads(kEdgeSize, kEdgeColor);
    addQuads(kDashSize, Color4::from(getDisplayedColor()));
    renderer.drawQuads(material(), m_quads, nodeToWorld);
}

void DashedPath::addQuads(Size size, Color4 color) {
    const Quad dash = Quad::fromRect(Rect::centredOn({}, size), {0.f, 0.f, 1.f, 1.f}, color);
    // Each quad lies between two neighbours, so n dashes give n - 1 quads, and a single dash shows
    // nothing.
    for (std::size_t index = 1; index < m_dashes.size(); ++index) {
        const Dash& from = m_dashes[index - 1];
        const Dash& to = m_dashes[index];
        const Vec2 middle = from.middle.lerp(to.middle, m_flow);
        // Takes the short way round: from 170 to -170 degrees the difference of -340 becomes 20.
        const float turn = std::remainder(to.headingRadians - from.headingRadians, 2.f * kPi);
        const Affine placing = Affine::translation(middle) * Affine::rotation(from.headingRadians + turn * m_flow);
        m_quads.push_back(dash.transformed(placing));
    }
}

} // namespace ravok
