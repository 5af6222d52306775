#pragma once

#include <vector>

#include "framework/steps/game_step_base.h"
#include "salon/photo/photo_scene.h"

namespace ravok {

class KZCanvas;
class RenderTexture;

/// Second step of the photo scene: the child writes on the name plate with six pens, and the photo is saved.
class P033S2 : public GameStepBase<P033> {
public:
    /// Whatever takes the scene away waits until the photo is on disk.
    ~P033S2() override;

    bool init(P033* scene, int stepTag) override;
    void stepEnter() override;
    void nextCallback() override { nextHandle(); }
    void beforeTipRefresh() override {}

    bool canWrite() const;

private:
    struct Pen {
        int index = 0;
        /// A second touch turns the thin pen into a broad brush, and back.
        bool brush = false;
        Color3 colour;
        KZSprite* sprite = nullptr;
    };

    bool initCanvas();
    void beginHandle();
    void initPens();
    void onPenTouchAble(Pen& pen);
    void pickUp(Pen& pen);
    void putDown();
    void setWriting(bool on);
    void onCanvasDrawing();
    void onCanvasDrawEnd();
    void onDelClick();
    void showStrokes();

    void nextHandle();
    void endHandle();
    RenderTexture* drawPicture() const;
    RenderTexture* drawFrameIcon() const;

    KZSprite* m_whitebar = nullptr;
    KZSprite* m_blackBar = nullptr;
    KZLayer* m_pensLayer = nullptr;
    KZSprite* m_del = nullptr;
    /// Hidden. The child sees `m_nameTexture`: the strokes, cut by `m_maskSprite` to the shape of the plate.
    KZCanvas* m_canvas = nullptr;
    RenderTexture* m_nameTexture = nullptr;
    KZSprite* m_maskSprite = nullptr;
    std::vector<Pen> m_pens;
    Pen* m_currentPen = nullptr;
};

} // namespace ravok
