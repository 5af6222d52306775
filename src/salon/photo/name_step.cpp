/*
 * Lets the child write on the name bar with pens and then saves the photo with a small picture of
 * its frame. Strokes gather in the canvas, and showStrokes() draws them with the mask into the
 * texture that is seen. The entrance is a chain of timelines that ends in initPens(), which picks
 * up the first pen; setWriting() and putDown() need such a current pen. nextHandle() runs the
 * closing timelines, and endHandle() saves once they are over.
 */
#include "salon/photo/name_step.h"

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "framework/steps/game_common_func.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "platform/scene/render_texture.h"
#include "salon/album/photo_helper.h"
#include "shell/analytics/umeng_message.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/canvas/kz_pen.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr Color3 kPenColours[] = {{255, 209, 50}, {100, 116, 229}, {178, 44, 235},
                                  {47, 110, 245}, {25, 199, 40},   {241, 71, 72}};
constexpr float kPenSize = 0.2f;
constexpr float kBrushSize = 0.4f;
constexpr Vec2 kPenLift{0.f, 50.f};
constexpr float kPenLiftSeconds = 0.5f;
constexpr const char* kPenSound = "common:pen";

constexpr float kTipDelaySeconds = 0.5f;
constexpr float kSaveDelaySeconds = 0.1f;
constexpr float kAdmireSeconds = 5.f;

constexpr float kIconScale = 0.4f;
constexpr float kAppIconMargin = 20.f;
constexpr int kDecorationZ = 10;

/// The node and its children at that scale, in a texture that they fill.
RenderTexture* drawAlone(KZSprite* sprite, float scale) {
    const Size size = sprite->getContentSize();
    RenderTexture* texture =
        RenderTexture::create(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
    if (texture) {
        // The sprite may be on show in the scene, so its own scale is put back after the drawing.
        // At 0.4 a sprite of 500 by 300 fills a texture of 200 by 120.
        sprite->saveCurrentScale();
        sprite->setScale(scale);
        texture->begin();
        MFNode::visit_kzNode(sprite, true);
        texture->end();
        sprite->restoreSavedScale();
    }
    return texture;
}

} // namespace

bool P033S2::init(P033* scene, int stepTag) {
    if (!GameStepBase::init(scene, stepTag)) {
        return false;
    }
    m_whitebar = m_layout->getSubSprite("whitebar");
    m_blackBar = m_layout->getSubSprite("black_bar");
    m_pensLayer = m_layout->getSubLayer("pansLayer");
    m_del = MFGet::kz_sprite("del", m_pensLayer);
    if (!m_whitebar || !m_blackBar || !m_del) {
        return false;
    }
    m_blackBar->setVisible(false);
    for (const Color3 colour : kPenColours) {
        // Numbered from 1 by the pens gathered so far, so the first colour goes with pen_01.
        const int index = static_cast<int>(m_pens.size()) + 1;
        KZSprite* sprite = MFGet::kz_sprite(strFormat("pen_%02d", index), m_pensLayer);
        if (!sprite) {
            return false;
        }
        m_pens.push_back({.index = index, .colour = colour, .sprite = sprite});
    }
    return initCanvas();
}

bool P033S2::initCanvas() {
    const Size size = m_whitebar->getContentSize();
    m_nameTexture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Made from the bar's own picture, so the mask has exactly its shape and size.
    m_maskSprite = KZSprite::create(m_whitebar->getSpriteFileName());
    m_canvas = GameCommonFunc::createCanvas(size, kPenSize);
    if (!m_nameTexture || !m_maskSprite || !m_canvas) {
        return false;
    }
    for (Node* node : std::initializer_list<Node*>{m_nameTexture, m_maskSprite, m_canvas}) {
        node->setPosition(size.centre());
        m_whitebar->addChild(node);
    }
    // Not shown in the scene itself; showStrokes() visits it by hand.
    m_maskSprite->setVisible(false);
    m_maskSprite->setBlendFunc(kBlendMask);
    m_canvas->setOnTouchDrawBeganAfter([this](KZCanvas*, const Touch&) { onCanvasDrawing(); });
    m_canvas->setOnTouchDrawing([this](KZCanvas*, const Touch&) { onCanvasDrawing(); });
    m_canvas->setOnTouchDrawEnd([this](KZCanvas*, const Touch&) { onCanvasDrawEnd(); });
    return true;
}

void P033S2::stepEnter() {
    StepsNode::stepEnter();
    m_blackBar->setVisible(true);
    playTimeline(m_layout, "nameIn", [this] {
        // The tip waits on its own while the pens already start to come in.
        runAction(sequence(delay(kTipDelaySeconds), call([] { Common::sound.play("P033:tips_name"); })));
        beginHandle();
    });
}

void P033S2::beginHandle() {
    playTimeline(m_layout, "penIn", [this] { initPens(); });
    Common::sound.play("common:move");
}

// The pens

void P033S2::initPens() {
    for (Pen& pen : m_pens) {
        // Has to wait for the end of the penIn timeline: the position saved here is the resting
        // place from which pickUp() lifts and to which putDown() returns.
        pen.sprite->saveCurrentProperties();
        pen.sprite->noClickMoveEffect();
        pen.sprite->setClickAble(true);
        // The handler holds a reference into m_pens, so the list must not grow or shrink after
        // this. It acts as the touch begins, not on a finished click.
        pen.sprite->setOnTouchAble([this, &pen](Node*, KZTouchEvent*) {
            onPenTouchAble(pen);
            return true;
        });
    }
    m_del->setOnClick([this](Node*, KZTouchEvent*) { onDelClick(); });
    pickUp(m_pens.front());
}

void P033S2::onPenTouchAble(Pen& pen) {
    // Drawing pauses during the change. The current pen gets it back at once in its other form,
    // while a new pen gets it when its lift is over.
    setWriting(false);
    if (&pen == m_currentPen) {
        pen.brush = !pen.brush;
        const char* kind = pen.brush ? "namebrush/brush" : "namepen/pen";
        pen.sprite->loadSpriteTexture(strFormat("game/P033_takePhoto/name/%s_%02d.png", kind, pen.index), false);
        setWriting(true);
    } else {
        // Must precede pickUp(), which overwrites the m_currentPen that putDown() works on.
        putDown();
        pickUp(pen);
        Common::sound.play("common:click");
    }
}

void P033S2::pickUp(Pen& pen) {
    m_currentPen = &pen;
    pen.sprite->stopAllActions();
    pen.sprite->runAction(sequence(moveTo(kPenLiftSeconds, pen.sprite->getSavedPosition() + kPenLift),
                                   call([this] { setWriting(true); })));
}

void P033S2::putDown() {
    // This also drops the setWriting(true) waiting at the end of an unfinished lift, which would
    // otherwise turn drawing on again after nextHandle() has turned it off.
    m_currentPen->sprite->stopAllActions();
    m_currentPen->sprite->restoreSavedPosition(kPenLiftSeconds);
}

// Colour and size are taken from the current pen on every call, so a change of either shows up
// with the next setWriting().
void P033S2::setWriting(bool on) {
    m_canvas->setTouchDrawEnabled(on, false, false, false);
    m_canvas->getPen()->setPenColor(m_currentPen->colour);
    m_canvas->getPen()->setPenSize(m_currentPen->brush ? kBrushSize : kPenSize);
}

bool P033S2::canWrite() const {
    return m_canvas->isTouchDrawEnabled();
}

// Writing

void P033S2::onCanvasDrawing() {
    Common::sound.play(kPenSound);
    showStrokes();
}

void P033S2::onCanvasDrawEnd() {
    Common::sound.stop(kPenSound);
    m_scene->showNextBtn();
}

void P033S2::onDelClick() {
    m_canvas->clear(0.f, 0.f, 0.f, 0.f);
    // The visible texture is a copy and would keep the old strokes if only the canvas were
    // cleared.
    showStrokes();
}

void P033S2::showStrokes() {
    // The texture is built anew each time. The mask comes after the canvas, because its blending
    // has to work on strokes that are already there.
    m_nameTexture->beginWithClear(0.f, 0.f, 0.f, 0.f);
    MFNode::visit_node(m_canvas, false);
    MFNode::visit_node(m_maskSprite, false);
    m_nameTexture->end();
}

// Saving

P033S2::~P033S2() {
    PhotoHelper::finishSaving();
}

void P033S2::nextHandle() {
    // First, because ending another finger's stroke offers Next again.
    setWriting(false);
    m_scene->disableNextBtn();
    m_pensLayer->setEnabled(false, true);
    putDown();
    playTimeline(m_layout, "barOut", [this] {
        std::exchange(m_blackBar, nullptr)->removeFromParent();
        playTimeline(m_layout, "nameOut",
                     [this] { runAction(sequence(delay(kSaveDelaySeconds), call([this] { endHandle(); }))); });
    });
}

void P033S2::endHandle() {
    // Without a photo nothing is saved, yet the celebration and the exit go on as usual.
    // drawPicture() uses the photo unchecked and depends on this test.
    if (m_scene->getPhoto()) {
        PhotoHelper::utilSaveNewPhoto(drawFrameIcon(), drawPicture());
    }
    MFParticle::add_by_node(GameUtil::getInstance()->m_particleCompleteEnd, m_scene->getFrame(), kDecorationZ);
    Common::sound.play("common:complete_end");
    m_scene->disableBack();
    Singleton<UmengMessage>::getInstance()->photoFinish();
    // The finished picture stays in view for five seconds before the step ends.
    runAction(sequence(delay(kAdmireSeconds), call([this] { stepExit(true); })));
}

RenderTexture* P033S2::drawPicture() const {
    KZSprite* photo = m_scene->getPhoto();
    // The icon is optional: if it cannot be created, the picture is drawn without it.
    if (KZSprite* appIcon = KZSprite::create("appIcon.png")) {
        appIcon->setScale(TO_SCALE_HEIGHT);
        // Anchored by its lower right corner, so it sits flush with the photo's right edge at
        // whatever width it has.
        appIcon->setAnchorPoint({1.f, 0.f});
        appIcon->setPosition(photo->getContentSize().width, kAppIconMargin);
        photo->addChild(appIcon, kDecorationZ);
    }
    RenderTexture* picture = drawAlone(photo, 1.f);
    // Takes the icon off again after the drawing, along with any other children of the photo.
    photo->removeAllChildren();
    return picture;
}

RenderTexture* P033S2::drawFrameIcon() const {
    // By way of a full-size copy, which shrinks smoothly; drawn small at once, the thin pen's line breaks up.
    KZSprite* frame = m_scene->getFrame();
    KZSprite* copy = P033::takePicture(frame->getContentSize(), {frame});
    return copy ? drawAlone(copy, kIconScale) : nullptr;
}

} // namespace ravok
