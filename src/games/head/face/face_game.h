#pragma once

#include <vector>

#include "games/head/common/head_game.h"

namespace ravok {

/// The face game: stir a mask, dab it on, lay cucumber on the eyes, wait, and wipe it all off.
class P004 : public HeadGame {
public:
    /// The mask is complete with this many dabs of paste.
    static constexpr int kFullMaskDabs = 150;

    static Node* createSceneNode(void* userData) { return createWithUserData<P004>(userData); }
    static void asyncLoadSceneResource();

    P004();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::Face; }

    /// Shows how to rub the paste in.
    KidTech* getFaceHint() const { return m_faceHint; }

    // What lies on the face, in the order in which it was put there. The layout owns the sprites.

    const std::vector<KZSprite*>& getPastes() const { return m_pastes; }
    void addPaste(KZSprite* dab) { m_pastes.push_back(dab); }
    bool hasRoomForPaste() const { return std::ssize(m_pastes) < kFullMaskDabs; }
    const std::vector<KZSprite*>& getCucumbers() const { return m_cucumbers; }
    void addCucumber(KZSprite* slice) { m_cucumbers.push_back(slice); }

private:
    void initSteps() override;
    void initMuzzle();

    KidTech* m_faceHint = nullptr;
    std::vector<KZSprite*> m_pastes;
    std::vector<KZSprite*> m_cucumbers;
};

} // namespace ravok
