#pragma once

#include "games/body/common/body_step.h"
#include "games/body/fleas/flea_places.h"
#include "games/body/fleas/p007_game_base.h"

namespace ravok {

class ColorLayer;
class Label;
class Lice;
class ProgressTimer;
class Spotlight;

/// Second game of the flea hunt: in a close-up of the coat the child taps fleas, which fly into a score bar. The first
/// time in a run of the program, one flea stops in a spotlight to show how.
class Game02_07 : public P007GameBase<BodyStep> {
public:
    static constexpr int kHitsNeeded = 20;

    bool init(BodyGame* scene, int tag) override;
    void stepEnterInit() override;
    void stepEnter() override;

    int getNeedHitLiceNumber() const { return kHitsNeeded - m_hits; }
    bool isTeaching() const { return m_spotlight != nullptr; }

private:
    static constexpr int kPassageCount = 6;
    static constexpr int kLineCount = 7;

    // The change of view and the fleas (catch_game.cpp)
    bool initCoat();
    void switchMusicAndBanner();
    void teachInit();
    void teachLiceMoveUpEnd(Lice* flea);
    bool onTeachLiceTouchAble(Lice* flea);
    void teachEnd(Lice* flea);
    void gameBeginInit();
    void updateShowLice(float dt);
    float randomNextTime() const;
    Lice* releaseFlea(int passage, int line, bool stopHalfway);
    void liceMoveEnd(const Lice* flea);
    bool onLiceTouchAble(Lice* flea);
    /// Hides the flea, and sends its picture to the bar.
    void catchFlea(Lice* flea, std::function<void()> onAtBar);
    void cloneLiceMoveEnd(Lice* flea);
    void addHitTimes(int count);
    void gameEnd();

    // The score bar (catch_game_bar.cpp)
    bool initBar();
    void bringBarIn();
    void updateProgressLayer();
    void flyToBar(Node* image, std::function<void()> onArrived);
    Vec2 getProgreeBarPerCurrentWPos(int extraScore) const;
    std::string getProgressLabelWords() const;
    void addScoreNumber(int count);
    void updateProgress(float dt);

    /// Black, over everything, while the view changes.
    ColorLayer* m_maskLayer = nullptr;
    Node* m_coat = nullptr;
    Node* m_liceLayer = nullptr;
    Spotlight* m_spotlight = nullptr;
    FleaPlaces m_places{kPassageCount, kLineCount};
    float m_nextFleaSeconds = 0.f;
    int m_hits = 0;

    KZLayer* m_barLayer = nullptr;
    Label* m_scoreLabel = nullptr;
    KZSprite* m_barSprite = nullptr;
    ProgressTimer* m_progressBar = nullptr;
    /// Caught fleas that have reached the bar, and the bar's own figure, which chases it.
    int m_score = 0;
    float m_shownScore = 0.f;
};

} // namespace ravok
