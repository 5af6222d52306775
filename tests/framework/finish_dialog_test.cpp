/*
 * Drives a FinishDialog built from a layout and a mask that the fixture writes to the data
 * directory. One test shows the dialog, counts its finish callbacks over time and then reads
 * pixels on both sides of the mask's edge. The other feeds it layouts it must refuse.
 */
#include <gmock/gmock.h>

#include "framework/pet/finish_dialog.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "support/game_test.h"

namespace ravok {
namespace {

// The pet's skull lies across the middle of the mask, whose lower half is transparent.
constexpr const char* kLayout = R"({"Content": {"Content": {"ObjectData": {
  "ctype": "LayerObjectData", "Size": {"X": 800, "Y": 600}, "Children": [
    {"ctype": "SpriteObjectData", "Name": "mask", "FileData": {"Path": "half_mask.png"},
     "Position": {"X": 400, "Y": 350}, "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5}, "Scale": {"ScaleX": 4, "ScaleY": 4}},
    {"ctype": "SkeletonObjectData", "Name": "role", "JsonFile": {"Path": "game/skeleton/animal/animal01.json"},
     "Position": {"X": 430, "Y": 0}}]}}}})";

class FinishDialogTest : public GameTest {
protected:
    // Writes both files and adds their folder to the search paths before the dialog is created,
    // since creation reads them. A later call overwrites the layout, so one test can try several.
    // The result is null when the dialog refuses the layout.
    FinishDialog* createWith(const std::string& layout) {
        FileSystem& files = FileSystem::instance();
        files.createFolders(dataDir() + "game/json");
        files.write(dataDir() + "game/json/P040_finish.json", layout);
        Image mask(100, 100);
        std::ranges::fill(mask.bytes().first(mask.bytes().size() / 2), 255);
        mask.saveToFile(dataDir() + "half_mask.png");
        files.addSearchPath(dataDir(), true);
        return FinishDialog::create(1, 0, 0, 0);
    }
};

TEST_F(FinishDialogTest, ThePetCelebratesInsideTheMaskAndThenMovesTheGameOnOnce) {
    GameUtil::getInstance()->setGamePetTag(3);
    FinishDialog* dialog = createWith(kLayout);
    ASSERT_NE(dialog, nullptr);
    addToScene(dialog)->setPosition(680, 384);
    dialog->show(RNModalDialogAnimationTypeEx::FromBelow);
    int finishes = 0;
    dialog->setFinishSelector([&] { ++finishes; });
    EXPECT_TRUE(Common::sound.isPlaying("common:satisfy03"));

    // Back, pressed while the pet celebrates, must not finish the game early.
    pressBack();
    advance(1.f);
    EXPECT_EQ(finishes, 0);
    ASSERT_TRUE(advanceUntil([&] { return finishes > 0; }, 3.f));
    // The long wait would reveal a second callback.
    advance(10.f);
    EXPECT_EQ(finishes, 1);
    ASSERT_TRUE(dialog->isShown());

    const auto colorAt = [&](Vec2 point) {
        return pixelAt(dialog->getContentNode()->convertToWorldSpace(point)).rgb();
    };
    // The mask is 100 high, scaled by 4 and centred at y 350, so its opaque half starts there: 360
    // shows the pet and 340 cuts it off.
    EXPECT_NE(colorAt({400, 360}), kBlack);
    EXPECT_EQ(colorAt({400, 340}), kBlack);
    EXPECT_THAT(logged(LogLevel::Missing), ::testing::IsEmpty());
}

TEST_F(FinishDialogTest, IsNotMadeFromAnIncompleteLayout) {
    EXPECT_EQ(createWith(replaceAll(kLayout, R"("mask")", R"("other")")), nullptr);
    EXPECT_EQ(createWith(replaceAll(kLayout, R"("role")", R"("other")")), nullptr);
    EXPECT_EQ(createWith("{"), nullptr);
    // Running frames after the failures would bring out trouble from anything half-built that was
    // still scheduled.
    advanceFrames();
}

} // namespace
} // namespace ravok
