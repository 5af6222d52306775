#pragma once

#include <functional>
#include <vector>

#include "shell/dialogs/rn_modal_dialog_ex.h"

namespace ravok {

class KZLayerJson;
class Pet;
class RenderTexture;
class Sprite;

/// The celebration that ends a care game: the pet, with the eyes that the child gave it, shows off inside a frame.
/// Nothing closes it. When the pet has finished it calls the finish selector, and goes with the scene that that leaves.
class FinishDialog : public RNModalDialogEx {
public:
    /// The values are those of `Pet`'s eye setters. Null when the layout or the pet cannot be made.
    static FinishDialog* create(int eyeSlotTag, int eyeShadowSlotTag, int eyeballLeft, int eyeballRight);
    static KZLayerJson* createFinishJson();
    /// Nodes that hold the dialog's files in the caches. A game keeps them off stage, so that its last moment does not
    /// stall on loading.
    static std::vector<RefPtr<Node>> createUnderstudies();

    using RNModalDialogEx::init;
    bool init(KZLayerJson* content, bool removeAfterClose, int eyeSlotTag, int eyeShadowSlotTag, int eyeballLeft,
              int eyeballRight);

    void setFinishSelector(std::function<void()> selector) { m_finishSelector = std::move(selector); }

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    bool replaceMaskWithPicture();
    void onPetComplete(int track, int loops);
    void updateRender(float dt);

    // The pet and the mask are hidden: they are seen only through the picture that they are drawn into.
    Pet* m_pet = nullptr;
    Sprite* m_mask = nullptr;
    RenderTexture* m_picture = nullptr;
    Vec2 m_petOffset; ///< From the space of the mask's parent into the picture's.
    std::function<void()> m_finishSelector;
};

} // namespace ravok
