#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/steps/game_step_base.h"
#include "salon/dress/base_cell.h"
#include "salon/dress/dress_scene.h"

namespace ravok {

/// The one step of a dress-up. It lets one of its cells be open at a time; on Next it clears the bars away, has the pet
/// pose, and takes the picture.
class DressStep : public GameStepBase<DressScene> {
public:
    bool init(DressScene* scene, int stepTag) override;
    void stepEnter() override;
    void stepExit(bool finished) override;
    void nextCallback() override;
    void beforeTipRefresh() override {}

    // For the cells.

    KZLayerJson* getLayout() const { return m_layout; }
    Pet* getPet() const { return m_pet; }
    KZLayer* getTipLayer() const { return m_componentLayer2; }
    /// A cell's switch has been clicked.
    void switchBtnOnCallBack();
    /// The open cell's panel has rolled up.
    void switchBtnOffCallBack();
    /// While it is enabled, a tap beside the open panel closes it.
    void enableTouchLayer(bool enabled);
    /// Off, Next stays in sight but takes no touch. Does nothing once Next has been pressed.
    void offerNext(bool on);

protected:
    /// Creates the cells with `addCell`.
    virtual bool initCells() = 0;
    /// Moves the pet up or back. In the picture it stands clear of the name plate.
    virtual void liftPet(float direction) = 0;

    /// Takes null, for a cell that could not be made, and answers false. The n-th has the timelines "type0n_open" and
    /// "type0n_close".
    bool addCell(BaseCell* cell);

private:
    struct BtnData {
        BaseCell* cell = nullptr;
        std::string openName;
        std::string closeName;
    };

    const BtnData* findOpen() const;
    void enableSwitches(bool enabled);
    void randomCellNodeOff();
    void endHandle();
    void makePicture();

    KZLayer* m_touchLayer = nullptr;
    std::vector<BtnData> m_buttons;
    bool m_finishing = false;
};

} // namespace ravok
