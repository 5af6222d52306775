#pragma once

#include <string>

#include "shell/state/game_number.h"
#include "toolkit/layers/kz_layer.h"

namespace ravok {

class ColorLayer;
class KZButton;
class KZLayerJson;
class KZSkeletonAnimation;
class KZSprite;
class RNPopupMenu;
class RNSnapshotLayer;

/// The base layer of every scene. It brings the back and Next buttons, the pop-up menu with its camera, the music, the
/// room for a banner, the finish sequence and the analytics events.
///
/// A scene's life: `createSceneNode` -> `init` (call `PBase::init` first, or `initWithLayout`, which does) ->
/// the fade ends -> its intro -> `gameIntroFinish` -> `startGame` -> play -> `completGame` -> the
/// finish dialog -> `doGameFinish`, which goes on with `Loading::gotoScene`.
class PBase : public KZLayer {
public:
    /// The look of the pet's eyes in the finish dialog. A scene that changes them sets these before it finishes.
    struct FinishEyes {
        int eyeSlotTag = 1;
        int eyeShadowSlotTag = 0;
        int leftEyeball = 0;
        int rightEyeball = 0;
    };

    /// The z-orders of the scene base's own children.
    static constexpr int kSceneLayoutZ = 0;
    static constexpr int kCommonLayoutZ = 50;
    static constexpr int kUILayerZ = 1000;
    static constexpr int kCelebrationZ = 1001;
    static constexpr int kBannerStripZ = 8000;
    static constexpr int kSnapshotZ = 9000;
    static constexpr int kFinishDialogZ = 9999;

    /// The body of a scene's `createSceneNode`. The scene finds the pointer with `getUserData`. Autoreleased, or null
    /// when `init` fails.
    template <class SceneClass>
    static SceneClass* createWithUserData(void* userData) {
        SceneClass* scene = autoreleased<SceneClass>();
        scene->setUserData(userData);
        return static_cast<PBase*>(scene)->init() ? scene : nullptr;
    }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    virtual GameNumber getGameNumber() const = 0;
    std::string getGameName() const;

    // The screen, as it was when the scene was built.

    const Size& getWinSize() const { return m_winSize; }
    const Rect& getVisibleRect() const { return m_visibleRect; }
    const Size& getVisibleSize() const { return m_visibleRect.size; }
    const Vec2& getVisibleOrigin() const { return m_visibleRect.origin; }
    /// From the top right corner of the design area to that of the visible area: what keeps a bar at the edge.
    const Vec2& getEdgeOffset() const { return m_edgeOffset; }

    // Layouts and layers. Each is null until it is made; the title has no menu, snapshot viewer or banner strip.

    /// Builds the scene's layout, centred. Later calls do nothing.
    virtual void initSceneJson(const std::string& file);
    void initCommonJson(const std::string& file);
    KZLayerJson* getSceneLayout() const { return m_sceneLayout; }
    KZLayerJson* getCommonLayout() const { return m_commonLayout; }
    /// The two layers for buttons; the one on the banner's side moves out of its way.
    KZLayer* getTopUILayer() const { return m_topUILayer; }
    KZLayer* getBottomUILayer() const { return m_bottomUILayer; }
    RNPopupMenu* getPopupMenu() const { return m_popupMenu; }
    RNSnapshotLayer* getSnapshotLayer() const { return m_snapshotLayer; }
    ColorLayer* getBannerStrip() const { return m_bannerStrip; }
    KZButton* getBackButton() const { return m_backButton; }
    KZSkeletonAnimation* getNextButton() const { return m_nextButton; }

    // The course of a game (p_base.cpp)

    virtual void playGameBgMusic();
    /// Scenes call this when their intro has ended.
    virtual void gameIntroFinish();
    /// An override calls the base first.
    virtual void startGame();
    virtual void pauseGame() {}
    virtual void resumeGame() {}
    /// Takes the buttons away and, 1.2 s later, calls `showFinishPopup`.
    void completGame(GameNumber number, int value = 1, float delaySeconds = 0.f);
    /// For a care game the finish dialog, which ends in `doGameFinish`; for any other, `doGameFinish` at once. With
    /// a value and a delay of 0 the dialog waits half a second.
    void showFinishPopup(GameNumber number, int value, float delaySeconds);
    virtual void doGameFinish() {}
    FinishEyes& finishEyes() { return m_finishEyes; }
    /// An invisible, untouchable sprite to run actions on.
    static KZSprite* createNullSprite();
    void addEndParticleSystem(Vec2 position);
    void gotoMainScene();

    virtual void umengGameEnter();
    virtual void umengGameBackExit();
    virtual void umengGameFinish();
    virtual void houseGameFinish() { umengGameFinish(); }
    virtual void dressGameFinish() { umengGameFinish(); }
    virtual void allGameFinish();

    // The back button (p_base_back.cpp). The back key presses it too.

    void addback();
    void enableBack();
    /// Disables and hides it.
    void disableBack();
    void changeBack(const std::string& file);
    /// Takes the pop-up menu away, and with `addBack` puts the back button in its place.
    void moveOutPopupMenu(bool addBack);
    void showPopupMenu();
    void backClick(Node* button);
    /// Called just before the back button leaves the scene.
    virtual void backCallback() {}
    /// Asks before leaving for the salon.
    void showBackPopupp();

    // The Next button (p_base_next.cpp)

    void addNext(bool enable, Vec2 offset = {});
    /// Does nothing while the button is being shown or hidden.
    void enableNext(bool fadeIn);
    /// With `keepVisible` it goes on beckoning, but takes no touch.
    void disableNext(bool fade, bool keepVisible);
    bool nextIsVisible() const;
    bool isRunShowButtonNextAction() const { return m_nextActionRunning; }
    /// A big tick appears in the middle of the screen and flies into the corner to become the button.
    void showNextButtonWithAction();
    void spriteMoveToNextButtonFinish();
    bool onNextTouchAble(Node* node, KZTouchEvent* event);
    bool onNextWillMoveTo(Node* node, KZTouchEvent* event);
    void onNextTouchEnd(Node* node, KZTouchEvent* event);
    virtual bool onNextButtonClickPlayEffect() { return true; }
    virtual void nextCallback() {}

    // The pop-up menu and the info dialog (p_base_menu.cpp)

    virtual void initPopupMenu();
    virtual bool canOpenPopUpMenu() { return true; }
    virtual void onPopupMenuClick(Node* node, KZTouchEvent* event);
    virtual void showInfoDialog();

    // Snapshots (p_base_snapshot.cpp)

    virtual void initSnapshot();
    /// Photographs the scene, or with a file that picture, and offers to keep it.
    virtual void showSnapshot(const std::string& imageFile = {});
    virtual void onSnapshotClick(Node* node, KZTouchEvent* event);
    /// Just before and just after the picture is taken.
    virtual void onSnapshotBefore();
    virtual void onSnapshotAfter() {}
    virtual void onSnapshotClosed();

    // Room for the host's banner (p_base_banner.cpp)

    virtual void initAdsBanner();
    virtual void showGameAds();
    /// Moves the strip and the UI layer on its side when the banner has come or gone.
    void refreshAdBanner(float seconds);
    bool isBannerShown() const { return m_bannerShown; }
    virtual Vec2 getTopLayerPosDistanceSavePos() const;
    /// Called twenty times a second, for scenes whose own UI follows the top layer.
    virtual void refreshUIPos(float /*dt*/) {}

protected:
    /// How most scenes begin: `PBase::init`, a back button in place of the menu, and the layout. False without one.
    bool initWithLayout(const std::string& file);

    /// Makes a skeleton of the scene's own the Next button, and gives it the three touch handlers.
    void adoptNextButton(KZSkeletonAnimation* button);

private:
    /// Of the back and Next buttons, in the top UI layer.
    static constexpr int kButtonZ = 50;

    KZLayer* addUILayer();
    void showFinishDialog();
    void resetOkSprite();
    void startNextPrompt();
    void restNextButton(bool toSetupPose);
    void showMenuAndStrip(bool visible);

    Size m_winSize;
    Rect m_visibleRect;
    Vec2 m_edgeOffset;

    KZLayerJson* m_sceneLayout = nullptr;
    KZLayerJson* m_commonLayout = nullptr;
    KZLayer* m_topUILayer = nullptr;
    KZLayer* m_bottomUILayer = nullptr;
    RNPopupMenu* m_popupMenu = nullptr;
    RNSnapshotLayer* m_snapshotLayer = nullptr;
    ColorLayer* m_bannerStrip = nullptr;
    KZButton* m_backButton = nullptr;
    WeakPtr<KZSkeletonAnimation> m_nextButton;
    KZSprite* m_okSprite = nullptr;

    FinishEyes m_finishEyes;
    std::vector<RefPtr<Node>> m_finishUnderstudies;
    bool m_bannerShown = false;
    bool m_nextActionRunning = false;
};

} // namespace ravok
