/*
 * Turns the points earned into a level, and the level into the room's decorations, the badge and
 * the progress bar. `addIntegral` saves the new total at once and splits the gain into fills,
 * which `updateProgress` plays on the bar; after the last one the salon is told whether the level
 * rose. `doLoadLevelUpSprite` returns the pictures that differ from those of `m_levelBefore`,
 * without showing them. Only the total and the badge are saved; the level is worked out from the
 * tables.
 */
#include "salon/main/decorate_manager.h"

#include <algorithm>
#include <limits>

#include "framework/nodes/mf_get.h"
#include "platform/core/strings.h"
#include "platform/scene/progress_timer.h"
#include "salon/main/game_layer.h"
#include "salon/main/main_salon.h"
#include "salon/main/p032_sound.h"
#include "salon/main/use_times.h"
#include "shell/config/content_tables.h"
#include "shell/state/game_util.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr int kBadgeCount = 6;
constexpr int kNoBadge = 0;
constexpr float kFillPointsPerSecond = 2.f;
constexpr const char* kFillJob = "updateProgress";

template <class Row>
int rowCount() {
    // Loaded here, so that the count does not depend on someone having read the table before.
    Row::InitData();
    return static_cast<int>(ConfigDataTemplate<Row>::mapdata.size());
}

int levelCount() {
    return rowCount<DecorateLevelTemplate>();
}

/// One place of the room: the folder of its pictures, and the names of its nodes.
struct DecNodeData {
    std::string file;
    std::vector<std::string> nodes;
};

/// An unknown place has no nodes.
DecNodeData getDecNodeData(int place) {
    const auto* row = ConfigDataTemplate<DecoratePosTemplate>::Tem(strFormat("DP%03d", place));
    // The node names are separated by colons, and each node of a place gets the same picture.
    return row ? DecNodeData{row->decorationIds, split(row->nodeName, ":")} : DecNodeData{};
}

/// The badges since the launch.
struct Badges {
    Badges() {
        int saved = kNoBadge;
        GameUtil::getInstance()->getXmlInt(DecorateManager::kBadgeKey, saved);
        for (int tag = 1; tag <= kBadgeCount; ++tag) {
            // The saved badge starts with one use and the others with none, so after a launch the
            // others have their turn first.
            m_badgeRefArray.push_back({tag, tag == saved ? 1 : 0});
        }
        // A saved number outside 1 to 6 counts as no badge.
        m_current = saved >= 1 && saved <= kBadgeCount ? saved : kNoBadge;
    }

    std::vector<UseTimes> m_badgeRefArray;
    int m_current = kNoBadge;
};

} // namespace

void LevelUpSprite::apply() const {
    // No file means that the place is empty at this level: the sprite is hidden and keeps its old
    // texture.
    if (!file.empty()) {
        sprite->loadSpriteTexture(file, false);
    }
    sprite->setVisible(!file.empty());
}

DecorateManager* DecorateManager::create(P032& salon) {
    return autoreleased<DecorateManager>(salon);
}

DecorateManager::DecorateManager(P032& salon) : m_salon(salon) {
    GameUtil::getInstance()->getXmlInt(kIntegralKey, m_integral);
    // A negative total would upset the level search, and the overflow guard in `addIntegral`
    // relies on it being at least 0.
    m_integral = std::max(m_integral, 0);
    m_levelBefore = getLevelIndex();
    loadEachImage();
    initProgress();
}

// Levels

DecorateManager::LevelInfo DecorateManager::getLevelAllInfo(int points) {
    DecorateLevelTemplate::InitData();
    LevelInfo level{.pointsIntoLevel = points};
    for (const auto& [key, row] : ConfigDataTemplate<DecorateLevelTemplate>::mapdata) {
        // Noted before the test, so that after the loop it still holds the size of the last row,
        // which the repeated levels use.
        level.pointsOfLevel = row.points;
        if (level.pointsIntoLevel < row.points) {
            return level;
        }
        level.pointsIntoLevel -= row.points;
        ++level.index;
    }
    // The last level repeats for ever.
    level.isMax = true;
    // With rows of 10 and 20 points, a total of 75 leaves 45 after the loop. That is two more
    // levels of 20, and 5 points into the next. The last row must be worth more than 0 points, as
    // it is the divisor.
    level.index += level.pointsIntoLevel / level.pointsOfLevel;
    level.pointsIntoLevel %= level.pointsOfLevel;
    return level;
}

std::string DecorateManager::getIconFile() {
    // At the last level each call draws and saves a new badge, so call this once for each icon
    // shown. A medal made afterwards shows the same badge, through `getLastBadge`.
    const std::string name =
        isMaxLevel() ? strFormat("%d_%d", levelCount(), getNewBadgeTag()) : std::to_string(getLevelIndex());
    return "game/P032_main/icon/" + name + ".png";
}

// Decorations

std::vector<DecorateManager::EachInfoData> DecorateManager::loadEachInfoData(int levelIndex) {
    std::vector<EachInfoData> places;
    // Levels beyond the table use its last row.
    const std::string key = strFormat("L%03d", std::min(levelIndex, levelCount()));
    if (const auto* row = ConfigDataTemplate<MainDecorateTemplate>::Tem(key)) {
        for (const std::string& variant : split(row->variants, ":")) {
            // Places are numbered from 1 in the order of the row: "2:0:1" gives place 1 variant 2,
            // place 2 variant 0 and place 3 variant 1.
            places.push_back({static_cast<int>(places.size()) + 1, parseInt(variant)});
        }
    }
    return places;
}

void DecorateManager::loadEachImage() {
    for (const EachInfoData& info : loadEachInfoData(getLevelIndex())) {
        std::ranges::for_each(makeLevelUpSprite(info), &LevelUpSprite::apply);
    }
}

std::vector<LevelUpSprite> DecorateManager::doLoadLevelUpSprite() {
    std::vector<LevelUpSprite> changed;
    if (getLevelIndex() == m_levelBefore) {
        return changed;
    }
    // Beyond the table the last step is taken again and again: it changes the medal.
    const std::vector<EachInfoData> before = loadEachInfoData(std::min(m_levelBefore, levelCount() - 1));
    const std::vector<EachInfoData> after = loadEachInfoData(getLevelIndex());
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        // Both lists are in place order, so equal positions mean the same place, and only a new
        // variant yields sprites.
        if (before[i].number != after[i].number) {
            std::ranges::move(makeLevelUpSprite(after[i]), std::back_inserter(changed));
        }
    }
    return changed;
}

std::vector<LevelUpSprite> DecorateManager::makeLevelUpSprite(const EachInfoData& info) {
    std::vector<LevelUpSprite> sprites;
    if (!m_salon.getGameLayer()) {
        return sprites;
    }
    const DecNodeData place = getDecNodeData(info.index);
    std::string file;
    if (info.number != 0) {
        // The last place in the table is the medal. Its variant only says whether it is shown; the
        // picture is chosen by the badge. Variant 0 leaves `file` empty, which makes `apply` hide
        // the sprite.
        const bool isMedal = info.index == rowCount<DecoratePosTemplate>();
        file =
            strFormat("game/P032_main/fitment/%s/%d.png", place.file.c_str(), isMedal ? getLastBadge() : info.number);
    }
    for (const std::string& name : place.nodes) {
        if (KZSprite* sprite = MFGet::kz_sprite(name, m_salon.getGameLayer()->getScroll())) {
            sprites.push_back({sprite, file});
        }
    }
    return sprites;
}

// Badges

int DecorateManager::getNewBadgeTag() {
    Badges& badges = *Singleton<Badges>::getInstance();
    // At most one of the six badges is ruled out, so there is one to choose, and the same badge
    // does not come twice running.
    UseTimes* chosen = chooseLeastUsed(badges.m_badgeRefArray, [&](int tag) { return tag != badges.m_current; });
    chosen->addRef(1);
    badges.m_current = chosen->tag;
    GameUtil::getInstance()->saveXmlInt(kBadgeKey, badges.m_current);
    return badges.m_current;
}

int DecorateManager::getLastBadge() {
    const int current = Singleton<Badges>::getInstance()->m_current;
    return current != kNoBadge ? current : getNewBadgeTag();
}

// The bar

void DecorateManager::addIntegral(int points) {
    if (points < 0) {
        return;
    }
    // Keeps the sum within an int: near the limit the gain is cut down to what still fits.
    points = std::min(points, std::numeric_limits<int>::max() - m_integral);
    // The level and the fills are both taken from the old total, so they must come before the
    // points are added.
    m_levelBefore = getLevelIndex();
    calFillProgress(points);
    m_integral += points;
    GameUtil::getInstance()->saveXmlInt(kIntegralKey, m_integral);
    schedule(kFillJob, 0.f, [this](float dt) { updateProgress(dt); });
}

void DecorateManager::calFillProgress(int points) {
    m_fills.clear();
    for (int added = 0; added < points;) {
        const LevelInfo level = getLevelAllInfo(m_integral + added);
        // At 7 of 10 points, with 20 in the next level, a gain of 8 becomes two fills: 7 to 10 of
        // 10, then 0 to 5 of 20. A stretch is at least 1, because the points into a level stay
        // below its size, so the loop ends.
        const int stretch = std::min(points - added, level.pointsOfLevel - level.pointsIntoLevel);
        m_fills.push_back(
            {static_cast<float>(level.pointsIntoLevel), level.pointsIntoLevel + stretch, level.pointsOfLevel});
        added += stretch;
    }
}

void DecorateManager::updateProgress(float dt) {
    if (!m_fills.empty()) {
        ProgressIncrease& fill = m_fills.front();
        // Capped at the end, so that the comparison below becomes exactly equal. At 2 points a
        // second, a fill from 7 to 10 takes 1.5 seconds.
        fill.current = std::min(fill.current + kFillPointsPerSecond * dt, static_cast<float>(fill.end));
        setProgressPer(fill.current, fill.total);
        if (fill.current < static_cast<float>(fill.end)) {
            return;
        }
        // Only a fill that reaches the level's size completes the level; the last one may stop
        // short of it.
        if (fill.end == fill.total) {
            m_salon.addLevelUpParticle();
            P032Sound::play(UtilSound::m_commonSpeed1);
        }
        m_fills.pop_front();
    }
    // Also true at once after a gain of 0, which makes no fills but still reports the finish.
    if (m_fills.empty()) {
        unschedule(kFillJob);
        // A fill that ended on a full bar leaves it at 100 percent, although the new level starts
        // at 0, so the bar is set again from the total.
        initProgress();
        m_salon.doProgressIncreaseFinish(getLevelIndex() > m_levelBefore);
    }
}

void DecorateManager::initProgress() {
    const LevelInfo level = getLevelAllInfo(m_integral);
    setProgressPer(static_cast<float>(level.pointsIntoLevel), level.pointsOfLevel);
}

void DecorateManager::setProgressPer(float value, int total) {
    // Without a timer the bar is skipped, while the fills still run to their end and the salon
    // gets its call.
    if (ProgressTimer* timer = m_salon.getProgressTimer()) {
        timer->setPercentage(100.f * value / static_cast<float>(total));
    }
}

} // namespace ravok
