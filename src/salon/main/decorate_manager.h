#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace ravok {

class KZSprite;
class P032;

/// A decoration that a new level changes.
struct LevelUpSprite {
    KZSprite* sprite = nullptr;
    /// Its new picture; empty when it goes away.
    std::string file;

    void apply() const;
};

/// Keeps the salon's points, and what follows from them: the level, the fill of the points bar, and which picture each
/// decoration shows. After the last level, every few points bring another badge. Points and badge are saved.
class DecorateManager : public Node {
public:
    struct LevelInfo {
        /// 0 at no points. It goes on counting after the last level.
        int index = 0;
        int pointsIntoLevel = 0;
        int pointsOfLevel = 0;
        /// Whether every level of the table has been passed.
        bool isMax = false;
    };

    static constexpr const char* kIntegralKey = "P032Main_Decorate_Integral";
    static constexpr const char* kBadgeKey = "P032Main_Decorate_Badge";

    /// Decorates the salon's room and sets its bar.
    static DecorateManager* create(P032& salon);
    static LevelInfo getLevelAllInfo(int points);

    /// Chooses and saves another badge than the current one, of those seen least since the launch.
    static int getNewBadgeTag();
    /// The current badge; one is chosen if there is none.
    static int getLastBadge();

    explicit DecorateManager(P032& salon);

    int getIntegral() const { return m_integral; }
    int getLevelIndex() const { return getLevelAllInfo(m_integral).index; }
    bool isMaxLevel() const { return getLevelAllInfo(m_integral).isMax; }

    /// Saves the points at once and fills the bar; then tells the salon `doProgressIncreaseFinish`.
    void addIntegral(int points);
    /// The decorations that the level reached by the last `addIntegral` changes. Chooses and saves a badge if there is
    /// none yet.
    std::vector<LevelUpSprite> doLoadLevelUpSprite();
    /// The picture of what the level unlocks. After the last level each call chooses and saves a new badge.
    std::string getIconFile();

private:
    /// One stretch of the bar's filling, inside one level.
    struct ProgressIncrease {
        float current = 0.f;
        int end = 0;
        int total = 0;
    };

    /// What one place of the room shows at some level.
    struct EachInfoData {
        int index = 0;  ///< The place, from 1.
        int number = 0; ///< Its variant; 0 shows nothing.
    };

    static std::vector<EachInfoData> loadEachInfoData(int levelIndex);
    /// Shows what every place holds at the current level. This and the next choose and save a badge when the medal
    /// shows and there is none yet.
    void loadEachImage();
    /// The nodes of the place, each with the picture of its variant.
    std::vector<LevelUpSprite> makeLevelUpSprite(const EachInfoData& info);
    void initProgress();
    void setProgressPer(float value, int total);
    void calFillProgress(int points);
    void updateProgress(float dt);

    P032& m_salon;
    int m_integral = 0;
    /// The level before the last `addIntegral`.
    int m_levelBefore = 0;
    std::deque<ProgressIncrease> m_fills;
};

} // namespace ravok
