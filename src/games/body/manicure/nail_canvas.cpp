/*
 * Keeps a nail's strokes apart from the nail itself and puts both together in a third picture,
 * which the skeleton shows. Each `strokeTo` adds to the strokes and then composes the picture
 * anew, so wiping a stroke never harms the nail beneath. `init` has to succeed before anything is
 * drawn.
 */
#include "games/body/manicure/nail_canvas.h"

#include "platform/scene/render_texture.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/canvas/kz_pen.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kPenSize = 0.5f;
/// Paints only where there already is something.
constexpr BlendFunc kBlendOntoShape{BlendFactor::DstAlpha, BlendFactor::OneMinusSrcAlpha};

} // namespace

NailCanvas* NailCanvas::create(const std::string& nailImage) {
    return createWithInit<NailCanvas>(nailImage);
}

// Defined here, where the types behind the `RefPtr` members are complete; the header only declares
// them.
NailCanvas::NailCanvas() = default;
NailCanvas::~NailCanvas() = default;

bool NailCanvas::init(const std::string& nailImage) {
    m_nail = KZSprite::create(nailImage);
    KZPen* pen = KZPen::create("pen/solid_32.png");
    if (!m_nail || !pen) {
        return false;
    }
    const Size size = m_nail->getContentSize();
    m_nail->setPosition(size.centre());
    pen->setPenSize(kPenSize);
    m_strokes = KZCanvas::create(size.width, size.height);
    m_strokes->setPen(pen);
    m_strokes->getCanvasSprite()->setBlendFunc(kBlendOntoShape);
    m_picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    return true;
}

void NailCanvas::strokeTo(Vec2 pixel, std::optional<Color3> color) {
    KZPen* pen = m_strokes->getPen();
    pen->setPenColor(color.value_or(Color3{0, 0, 0}));
    pen->setPenOpacity(color ? 255 : 0);
    // Wiping writes fully transparent pixels over the strokes. With normal blending, an opacity of
    // 0 would change nothing.
    pen->setPenBlendMode(color ? kBlendNormal : kBlendReplace);

    m_strokes->beginDraw();
    // A new stroke has no end yet, so it starts as a line from the pixel to itself, a dot.
    m_strokes->drawLine(m_strokeEnd.value_or(pixel), pixel);
    m_strokes->endDraw();
    m_strokeEnd = pixel;
    compose();
}

// The nail goes first because the strokes are blended by the alpha already there: where it is 0,
// nothing is added.
void NailCanvas::compose() {
    m_picture->beginWithClear(0.f, 0.f, 0.f, 0.f);
    m_picture->drawNode(*m_nail.get());
    m_picture->drawNode(*m_strokes->getRender());
    m_picture->end();
}

Texture* NailCanvas::getTexture() const {
    return m_picture->getTexture();
}

} // namespace ravok
