#pragma once

#include <vector>

#include "framework/steps/base_component.h"
#include "shell/scene/p_base.h"

namespace ravok {

class Pet;

/// The photo scene: the child picks a frame for the dressed pet's picture and writes a name on it, and the photo is
/// left for the salon to file. It is not reached by a scene change, but laid over the dress-up with `openOver`.
class P033 : public PBase, public BaseComponent {
public:
    /// The user data is the picture, a `KZSprite`. Without one the frame stays empty and nothing is saved.
    static Node* createSceneNode(void* userData) { return createWithUserData<P033>(userData); }
    static void asyncLoadSceneResource();

    /// The nodes as they stand, hidden or not, from the origin of their parents. Null when nothing can be drawn.
    static KZSprite* takePicture(Size size, const std::vector<Node*>& nodes);
    /// Adds a photo scene to the dress-up's layout, and takes the dress-up's own buttons away.
    static void openOver(PBase& dressUp, KZSprite* picture, int zOrder);

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::TakePhoto; }
    void gameBegin() override;
    void gameEnd() override { gotoMainScene(); }
    void nextCallback() override { forwardNextToStep(); }
    void backCallback() override;

    /// The pet is only in the picture.
    Pet* getPet() const { return nullptr; }
    KZSprite* getPhoto() const { return m_photo; }
    void setPhoto(KZSprite* photo);
    KZSprite* getFrame() const { return m_frame; }

    void showNextBtn();
    void disableNextBtn();

private:
    bool initNextButton();
    void changeNextPosition();
    void flashLight(float seconds);

    KZSprite* m_frame = nullptr;
    KZSprite* m_photo = nullptr;
};

} // namespace ravok
