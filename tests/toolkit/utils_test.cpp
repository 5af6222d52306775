#include "platform/action/actions.h"
#include "platform/core/clock.h"
#include "platform/files/file_system.h"
#include "platform/files/key_value_store.h"
#include "platform/scene/director.h"
#include "platform/scene/layer.h"
#include "platform/scene/particle_system.h"
#include "support/fake_host.h"
#include "support/game_test.h"
#include "support/test_paths.h"
#include "toolkit/utils/kz_utils.h"

#include <gmock/gmock.h>

namespace ravok {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using Utils = GameTest;

TEST_F(Utils, TheFirstRunLastsUntilTheSecondStart) {
    // Each start is a process of its own, sharing the store on disk.
    const auto launch = [] {
        KZUtils::start();
        KZUtils::start();
        KeyValueStore::instance().saveNow();
        _exit(KZUtils::isFirstRunAfterInstall() ? 1 : 0);
    };
    EXPECT_EXIT(launch(), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT((KeyValueStore::instance() = KeyValueStore(dataDir() + KeyValueStore::kFileName), launch()),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(Utils, ADroppedClickDoesNotProlongTheWait) {
    EXPECT_TRUE(KZUtils::canClick("door", 500));
    Clock::advance(0.5);
    EXPECT_FALSE(KZUtils::canClick("door", 500));
    EXPECT_TRUE(KZUtils::canClick("window", 500));
    Clock::advance(0.001);
    EXPECT_TRUE(KZUtils::canClick("door", 500));
}

TEST_F(Utils, DelayedCallsRunOnceEachAndNeverInline) {
    std::string order;
    KZUtils::delayExecute(0.5f, [&](float elapsed) { order += elapsed >= 0.49f ? "late " : "early "; });
    KZUtils::delayExecute(0.f, [&](float) { order += "soon "; });
    EXPECT_EQ(order, "");
    advance(2.f);
    EXPECT_EQ(order, "soon late ");
}

TEST(UtilsText, FileNames) {
    const std::string longPrefix(300, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {KZUtils::createFileList("x", 2, 9, 2).back(), "x10.png"},
        {KZUtils::createFileName(longPrefix, 7, 3), longPrefix + "007.png"},
        {KZUtils::createFileNameSuffix("a", 1, 2, 2), "a01-02.png"},
        {KZUtils::removeFileSuffix("a/b_on.png", "_on"), "a/b.png"},
        {KZUtils::removeFileSuffix("a_1/b.png", "_"), "a_1/b.png"},
        {KZUtils::removeFileSuffix("a/b.c_d", "_"), "a/b.c_d"},
        {KZUtils::addFileSuffix("a/b_on.png", "_", "off"), "a/b_off.png"},
        {KZUtils::addFileSuffix("a_1/b.png", "_", 3), "a_1/b_3.png"},
        {KZUtils::addFileSuffix("plain", "_", "x"), "plain"},
        {std::to_string(KZUtils::getFileNameNo("a/012.png")), "12"},
        {std::to_string(KZUtils::getFileNameNo("12.png")), "-1"},
        {KZUtils::replaceAll("a///b", "//", "/"), "a/b"},
        {KZUtils::replaceAll("%s and %s", "%s", "(%s)"), "(%s) and (%s)"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(UtilsText, Parsing) {
    std::vector<std::string> pieces;
    KZUtils::split(":a,:b::", ":,", pieces);
    EXPECT_THAT(pieces, ElementsAre("", "a", "b"));

    std::vector<int> numbers;
    KZUtils::parseIntString("10,-2,,3", numbers);
    EXPECT_THAT(numbers, ElementsAre(10, -2, 0));

    Vec2 point;
    for (const char* text : {"{12.5,-3}", "{12}", "", ","}) {
        KZUtils::parsePositionCString(text, point.x, point.y);
        EXPECT_EQ(point, Vec2(12.5f, -3.f)) << text;
    }
    EXPECT_EQ(KZUtils::parseColorString("1|20|255"), (Color3{1, 20, 255}));
    EXPECT_EQ(KZUtils::parseColorString("1|20"), kBlack);
}

TEST(UtilsGeometry, DirectionsGoAnticlockwiseFromTheRight) {
    const std::pair<Vec2, float> cases[] = {{{5, 0}, 0},    {{5, 5}, 45},   {{0, 5}, 90},
                                            {{-5, 5}, 135}, {{-5, 0}, 180}, {{0, -5}, 270},
                                            {{5, -5}, 315}, {{0, 0}, 180},  {{5, -1e-9f}, 0}};
    for (const auto& [point, degrees] : cases) {
        EXPECT_NEAR(KZUtils::twoPointDegreeNormal(point, {}), degrees, 0.01f) << point.x << ',' << point.y;
    }
    EXPECT_FLOAT_EQ(KZUtils::subDegree(10, 350), 20);
    EXPECT_FLOAT_EQ(KZUtils::subDegree(350, 200), 150);
}

TEST_F(Utils, ChangingTheAnchorLeavesTheNodeWhereItIs) {
    for (Node* node : {Node::create(), static_cast<Node*>(Layer::create())}) {
        node->setContentSize({100, 40});
        node->setPosition(300, 200);
        node->setScale(2.f, -0.5f);
        Vec2 corner = node->convertToWorldSpace({100, 40});
        KZUtils::setNodeAnchorPoint(node, {0.75f, 1.f});
        EXPECT_TRUE(isNear(node->convertToWorldSpace({100, 40}), corner));

        node->setRotation(30.f);
        corner = node->convertToWorldSpace({100, 40});
        KZUtils::setNodeAnchorPoint2(node, {0.1f, 0.2f});
        EXPECT_TRUE(isNear(node->convertToWorldSpace({100, 40}), corner));
    }
}

TEST_F(Utils, HeightsConvertByTheViewportsOwnHeight) {
    // The viewport's whole pixels make the two scales differ a little.
    Director::instance().resizeWindow({1000.f, 700.f});
    const Size viewport = Director::instance().getViewport().size;
    ASSERT_EQ(viewport, (Size{1000.f, 563.f}));
    EXPECT_FLOAT_EQ(KZUtils::runtime2DesignW(viewport.width), 1363.f);
    EXPECT_FLOAT_EQ(KZUtils::runtime2DesignH(viewport.height), 768.f);
}

TEST_F(Utils, AParticleIsCentredOnItsParentAndAMissingOneIsNull) {
    Node* parent = addToScene(Node::create());
    parent->setContentSize({200, 100});
    const std::string file = fixturesDir() + "particles/puff.plist";
    ParticleSystem* puff = KZUtils::playParticle(file, parent, 3, true, true);
    ASSERT_EQ(parent->getChildByName(file), puff);
    EXPECT_TRUE(isNear(puff->getPosition(), {100, 50}));
    EXPECT_EQ(KZUtils::playParticle("nowhere.plist", parent, 3, true, true), nullptr);
}

TEST_F(Utils, BezierPathsSkipPointsThatDoNotExist) {
    const std::string file = dataDir() + "path.plist";
    FileSystem::instance().write(file, R"(<plist><dict>
        <key>points</key><array>
            <string>{0,0}|{0,0}|{30,0}</string><string>{90,0}|{60,0}|{90,30}</string>
            <string>{90,90}|{90,60}|{90,90}</string></array>
        <key>curves</key><array><string>0,1,7,2</string><string>-1</string></array></dict></plist>)");

    const auto points = KZUtils::readBezierPonitsFromPlist(file, 8.9f, 20);
    ASSERT_THAT(points, ElementsAre(SizeIs(21), IsEmpty()));
    EXPECT_TRUE(isNear(points[0][5], {45, 0}));
    EXPECT_TRUE(isNear(points[0].back(), {90, 90}));
    EXPECT_THAT(logged(LogLevel::Error), SizeIs(2));

    for (const bool closed : {false, true}) {
        const auto moves = KZUtils::readBezierActionPlist(file, 0.2f, closed)[0];
        Node* walker = addToScene(Node::create());
        walker->runAction(sequence(std::vector<Action*>(moves.begin(), moves.end())));
        advance(0.5f);
        EXPECT_TRUE(isNear(walker->getPosition(), closed ? Vec2(0, 0) : Vec2(90, 90)));
    }
}

TEST_F(Utils, FoldersAreMadeOnDemandAndListedByTheHost) {
    EXPECT_EQ(KZUtils::getWritableFolderPath("a/b"), dataDir() + "a/b/");
    EXPECT_TRUE(FileSystem::instance().isFolder(dataDir() + "a/b"));

    FakeHost host(dataDir());
    host.setReply(HostAction::ListFolder, "b.png|a.png|c.png|unfinished");
    std::vector<std::string> files;
    KZUtils::getFolderFiles("icons", files, ".png", KZSortMode::Ascending);
    EXPECT_THAT(files, ElementsAre("icons/a.png", "icons/b.png", "icons/c.png"));
    EXPECT_THAT(host.textsOf(HostAction::ListFolder), ElementsAre("icons|.png"));
}

} // namespace
} // namespace ravok
