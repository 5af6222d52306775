#pragma once

#include "shell/scene/p_base.h"

namespace ravok {

class RNToolbar;

/// The title: the five pets idle in front of the salon, and a pulsing start button leads into it.
class P031 : public PBase {
public:
    static constexpr int kInfoButtonTag = 126;
    static constexpr int kParentsButtonTag = 131;

    static Node* createSceneNode(void* userData) { return createWithUserData<P031>(userData); }
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    GameNumber getGameNumber() const override { return GameNumber::Title; }

    RNToolbar* getToolbar() const { return m_toolbar; }

private:
    void initToolbar();
    void onToolbarClick(Node* button, KZTouchEvent* event);
    void initStart();
    void addPets();

    RNToolbar* m_toolbar = nullptr;
};

} // namespace ravok
