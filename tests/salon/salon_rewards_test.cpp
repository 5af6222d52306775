/*
 * Checks what the salon gives for finished games: points, levels, decorations, badges, photos and
 * tidied room items. Most tests save a number of points, come back from a game and compare the
 * salon before and after the welcome, which adds the point and may offer a gift. Expected
 * decorations are worked out from the same tables that the game reads, then matched by node name
 * and picture. Other tests leave early, take nodes away or end the process, to see that nothing
 * earned is lost or given twice.
 */
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/render/image.h"
#include "platform/scene/progress_timer.h"
#include "play/journeys.h"
#include "salon/album/photo_helper.h"
#include "salon/salon_test.h"
#include "shell/config/content_tables.h"
#include "shell/state/game_util.h"
#include "shell/state/p032_save.h"
#include "toolkit/sprites/kz_sprite.h"

#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

namespace ravok {
namespace {

using Pictures = std::map<std::string, std::string>;

// Writes to the saved data and not to an open salon, so call it before the visit that is to show
// the points.
void savePoints(int points) {
    GameUtil::getInstance()->saveXmlInt(DecorateManager::kIntegralKey, points);
}

// The cast is not checked: path must lead to a KZSprite that exists in the salon now open.
std::string pictureOf(std::string_view path) {
    return static_cast<KZSprite*>(look::named(look::salon(), path))->getSpriteFileName();
}

/// The decorations on show, by node.
Pictures shownDecorations() {
    Pictures shown;
    for (Node* node : look::visible(look::withPrefix(look::salon(), "D_"))) {
        shown[node->getName()] = pictureOf(node->getName());
    }
    return shown;
}

/// What the tables say of a level.
Pictures decorationsOfLevel(int level) {
    Pictures pictures;
    // Levels above 20 use the row of level 20, so 3 reads L003 while 23 reads L020.
    const auto* stage = ConfigDataTemplate<MainDecorateTemplate>::Tem(strFormat("L%03d", std::min(level, 20)));
    int place = 0;
    for (const std::string& variant : split(stage->variants, ":")) {
        // Variants match table rows by position, so place must advance even when the variant is 0.
        // For variants 1:0:2, DP001 gets picture 1, DP002 gets none of its nodes and DP003 gets
        // picture 2.
        const auto* row = ConfigDataTemplate<DecoratePosTemplate>::Tem(strFormat("DP%03d", ++place));
        for (const std::string& node : split(variant == "0" ? "" : row->nodeName, ":")) {
            // A medal's picture is the last badge won and not the variant. It is looked up at the
            // time of the call, so the result holds only until the next badge.
            const int picture = row->decorationIds == "medal" ? DecorateManager::getLastBadge() : parseInt(variant);
            pictures[node] = strFormat("game/P032_main/fitment/%s/%d.png", row->decorationIds.c_str(), picture);
        }
    }
    return pictures;
}

bool leaveNewPhoto() {
    return PhotoHelper::utilSaveNewPhoto(Image(300, 200, {250, 120, 160, 255}), Image(600, 400, {250, 120, 160, 255}));
}

// Builds a new PhotoHelper for each call, so the answer does not come from one made before the
// photo was filed.
bool isFirstPhotoFiled() {
    return !PhotoHelper::hasNewPhoto() && PhotoHelper().getAttribute(PhotoHelper::m_type1, 1)->getUsed();
}

using SalonRewardsTest = SalonTest;

TEST(SalonLevelsTest, PointsMakeLevels) {
    const struct {
        int points, index, into, of;
        // From level 20 on, each level takes 6 points and counts as the maximum, yet the index
        // goes on rising: 97 is 7 points past 90, which makes one full level and 1 point into
        // index 21.
        bool isMax;
    } kCases[] = {{0, 0, 0, 1, false},   {1, 1, 0, 2, false},  {2, 1, 1, 2, false},
                  {89, 19, 5, 6, false}, {90, 20, 0, 6, true}, {97, 21, 1, 6, true}};
    for (const auto& c : kCases) {
        const auto level = DecorateManager::getLevelAllInfo(c.points);
        EXPECT_EQ(std::tie(level.index, level.pointsIntoLevel, level.pointsOfLevel, level.isMax),
                  std::tie(c.index, c.into, c.of, c.isMax))
            << c.points;
    }
}

TEST_F(SalonRewardsTest, EveryLevelBringsItsDecorationsAndThenEveryBadge) {
    std::set<int> badges;
    int points = 0;
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(level);
        // Here points stands at the start of a level, so adding that level's length gives the
        // start of the next: 0 + 1 = 1, then 1 + 2 = 3.
        points += DecorateManager::getLevelAllInfo(points).pointsOfLevel;
        // Saves one point less than the level needs, so that the point for this visit completes
        // it.
        savePoints(points - 1);
        comeBackFrom(GameNumber::Bath);
        // Must be read before the gift is accepted, while the salon still shows the level before.
        EXPECT_EQ(shownDecorations(), decorationsOfLevel(level - 1));
        const Pictures before = shownDecorations();

        ASSERT_TRUE(player.waitUntil([] { return look::canTouch(node("giftPop/OK")); }, 10.f));
        EXPECT_FALSE(salon().getTouchOn());
        // Below 20 the icon carries the level's number, from 20 on the badge's. The insert returns
        // the badge's entry whether it is new or not, so a repeated badge shows up only in the
        // count at the end.
        const std::string icon = level < 20 ? std::to_string(level)
                                            : strFormat("20_%d", *badges.insert(DecorateManager::getLastBadge()).first);
        EXPECT_EQ(pictureOf("giftPop/icon"), "game/P032_main/icon/" + icon + ".png");

        ASSERT_TRUE(salonOpens());
        EXPECT_EQ(decorations().getIntegral(), points);
        EXPECT_EQ(shownDecorations(), decorationsOfLevel(level));
        // The child gets to see what is new.
        EXPECT_TRUE(std::ranges::any_of(shownDecorations(), [&](const auto& shown) {
            const bool isNew = !before.contains(shown.first) || before.at(shown.first) != shown.second;
            return isNew && salon().getVisibleRect().contains(look::bounds(node(shown.first)).centre());
        }));
    }
    // Levels 20 to 25 bring six gifts, so six different badges mean that none came twice.
    EXPECT_EQ(badges.size(), 6u);
    EXPECT_EQ(player.game().logged(LogLevel::Missing), std::vector<std::string>());
}

TEST_F(SalonRewardsTest, PointWithoutALevelOnlyFillsTheBar) {
    // Level 2 starts at 3 points and needs 3 more. The bar is therefore empty at first, and the
    // one point earned fills a third of it.
    savePoints(3);
    ASSERT_TRUE(leaveNewPhoto());
    comeBackFrom(GameNumber::Teeth);
    EXPECT_EQ(salon().getProgressTimer()->getPercentage(), 0.f);
    EXPECT_FALSE(look::canTouch(node("albumIcon")));

    ASSERT_TRUE(player.waitUntil(look::salonIsOpen, 3.f));
    EXPECT_NEAR(salon().getProgressTimer()->getPercentage(), 33.3f, 0.1f);
    EXPECT_TRUE(look::canTouch(node("albumIcon")));
    EXPECT_TRUE(isFirstPhotoFiled());
}

TEST_F(SalonRewardsTest, GoingOutToTheTitleAndBackEarnsNoSecondPoint) {
    savePoints(3);
    comeBackFrom(GameNumber::Teeth);
    ASSERT_TRUE(salonOpens());
    player.pressBack();
    ASSERT_TRUE(player.game().waitForScene(GameNumber::Title));
    player.playUntil(look::salonIsOpen);
    EXPECT_EQ(decorations().getIntegral(), 4);
}

TEST_F(SalonRewardsTest, LeavingDuringTheWelcomeKeepsThePointAndGivesItOnce) {
    // Before the heart sets off, as it sets off, and on its way; for a room game, while its item comes into view.
    for (const auto& [game, seconds] : {std::pair{GameNumber::Teeth, 0.f},
                                        {GameNumber::Teeth, 0.6f},
                                        {GameNumber::Teeth, 1.2f},
                                        {GameNumber::DressingTable, 0.8f}}) {
        SCOPED_TRACE(seconds);
        // A room game has its item in the salon, so the item is offered and shown once before the
        // visit that counts.
        if (isRoomGame(game)) {
            offerRoomGame(game);
            enter();
        }
        savePoints(3);
        comeBackFrom(game);
        player.wait(seconds);
        player.pressBack();
        ASSERT_TRUE(player.game().waitForScene(GameNumber::Title));
        // Read from the saved data, since the salon has already closed. The point must be there at
        // once, and the next visit must not add another.
        int saved = 0;
        EXPECT_TRUE(GameUtil::getInstance()->getXmlInt(DecorateManager::kIntegralKey, saved));
        EXPECT_EQ(saved, 4);
        player.playUntil(look::salonIsOpen);
        EXPECT_EQ(decorations().getIntegral(), 4);
    }
}

TEST_F(SalonRewardsTest, PhotoLeftFromTheLastLaunchIsFiledSilently) {
    ASSERT_TRUE(leaveNewPhoto());
    comeBackFrom(GameNumber::None);
    EXPECT_TRUE(isFirstPhotoFiled());
    // Coming from no game there is no welcome to sit through, hence the short limit and no points.
    ASSERT_TRUE(player.waitUntil(look::salonIsOpen, 0.6f));
    EXPECT_EQ(decorations().getIntegral(), 0);
}

TEST_F(SalonRewardsTest, RoomItemIsTidiedAndEarnsThePoint) {
    savePoints(3);
    for (const auto& [game, item] : {std::pair{GameNumber::DressingTable, "P014"}, {GameNumber::CleanRoom, "P015"}}) {
        const std::string name = item + std::string("_enter");
        offerRoomGame(game);
        enter();
        scrollTo(node(name));
        EXPECT_TRUE(look::canTouch(node(name)));
        EXPECT_TRUE(pictureOf(name).ends_with("_enter.png"));
        // The salon keeps its scroll position between visits. Moving back to the door means that
        // the item is not already in the middle when the welcome begins.
        scrollTo(node("door"));

        const int points = decorations().getIntegral();
        comeBackFrom(game);
        ASSERT_TRUE(salonOpens());
        EXPECT_EQ(decorations().getIntegral(), points + 1);
        EXPECT_NEAR(look::bounds(node(name)).midX(), salon().getVisibleRect().midX(), 5.f);
        EXPECT_TRUE(pictureOf(name).ends_with("_normal.png"));
        EXPECT_FALSE(look::canTouch(node(name)));
        EXPECT_TRUE(look::canTouch(node("albumIcon")));
    }
}

struct SalonLackingTest : SalonTest, ::testing::WithParamInterface<const char*> {};

TEST_P(SalonLackingTest, StillOpensAfterALevelUp) {
    const std::string name = GetParam();
    // Renames one node in every file as it is read, so the salon cannot find it. The quotes are
    // part of the match: "icon" is replaced, but "albumIcon" stays as it is.
    FileSystem::instance().setReadFilter(
        [name](std::string& bytes) { bytes = replaceAll(bytes, '"' + name + '"', "\"lost\""); });
    ASSERT_TRUE(leaveNewPhoto());
    // The new game has no points, and the first level needs just one, so this single visit already
    // brings a level up and its gift.
    comeBackFrom(name == "P014_enter" ? GameNumber::DressingTable : GameNumber::Bath);
    EXPECT_TRUE(salonOpens());
    EXPECT_FALSE(player.game().logged(LogLevel::Missing).empty());
    EXPECT_TRUE(isFirstPhotoFiled());
    EXPECT_EQ(look::canTouch(node("albumIcon")), name != "albumIcon" && name != "UILayer");
    FileSystem::instance().setReadFilter(nullptr);
}

// "D_5" is all that the first level changes.
INSTANTIATE_TEST_SUITE_P(Nodes, SalonLackingTest,
                         ::testing::Values("scrollLayer", "UILayer", "bar", "giftBox", "aniOpening", "icon", "OK",
                                           "albumIcon", "D_5", "P014_enter"),
                         [](const auto& test) { return std::string(test.param); });

struct WideSalonTest : SalonTest {
    WideSalonTest() : SalonTest({.game = {.window = {1600.f, 720.f}}}) {}
};

TEST_F(WideSalonTest, AlbumStaysInSightAndTheBarMakesRoomForTheBanner) {
    player.game().host().setReply(HostAction::BannerSize, "{640,100}");
    enter();
    const Rect& screen = salon().getVisibleRect();
    EXPECT_NEAR(look::bounds(node("albumIcon")).minY(), screen.minY(), 0.1f);
    EXPECT_NEAR(look::bounds(node("albumIcon")).maxX(), screen.maxX(), 0.1f);

    // Taken before the banner appears, so that the bar's own movement can be compared with the
    // distance the salon reports.
    const float barY = node("bar")->getPositionY();
    player.game().host().setReply(HostAction::IsBannerOnScreen, "Y");
    player.wait(1.f);
    EXPECT_LT(salon().getTopLayerPosDistanceSavePos().y, -50.f);
    EXPECT_NEAR(node("bar")->getPositionY() - barY, salon().getTopLayerPosDistanceSavePos().y, 0.1f);
}

TEST(SalonRestartDeathTest, PointsDecorationsBadgeAndWallpaperAreKept) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::string folder = ::testing::TempDir() + "ravok-restart-" + std::to_string(getpid());
    const PlayOptions options{.game = {.dataDir = folder}};
    // In a process of its own, which ends without a word of warning to the game.
    const auto firstLaunch = [&] {
        Player player(options);
        // One point short of level 20, so the visit below earns the 90th point and with it a
        // badge.
        savePoints(89);
        GameUtil::getInstance()->saveXmlInt(P032Save::getInstance()->m_wallPaperKey, 4);
        GameManager::getInstance()->setLastPlayGameTag(1);
        player.open(GameNumber::MainSalon);
        player.playUntil(look::salonIsOpen);
        // The child process can hand over nothing in memory, so it leaves the name of its badge
        // picture in a file for the second launch to compare.
        FileSystem::instance().write(folder + "/medal", pictureOf("D_26"));
        // Ends the process without running destructors or exit handlers, so only what the game had
        // already written can survive.
        std::_Exit(0);
    };
    ASSERT_EXIT(firstLaunch(), ::testing::ExitedWithCode(0), "");

    {
        Player player({.game = {.seed = 2, .dataDir = folder}});
        player.open(GameNumber::MainSalon);
        EXPECT_EQ(look::salon()->getDecorateManager()->getIntegral(), 90);
        EXPECT_EQ(shownDecorations(), decorationsOfLevel(20));
        EXPECT_EQ(pictureOf("D_26"), FileSystem::instance().read(folder + "/medal"));
        EXPECT_TRUE(pictureOf("wallPaper").ends_with("wallPaper04.png"));
    }
    // Comes after the block above, so the second Player is gone before its data folder is deleted.
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace ravok
