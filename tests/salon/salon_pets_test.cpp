/*
 * Follows the pets of the main salon from the door to a seat, on to a work place and into a game,
 * playing by taps and waits in simulated time. Each test first opens the salon, then lets a pet
 * reach a known status before it acts, since what a tap does depends on where the pet is.
 * Reopening the scene rebuilds the pets, so after a visit they are looked up again through pets()
 * or compared by tag, not by an old pointer.
 */
#include "framework/pet/pet.h"
#include "platform/files/file_system.h"
#include "platform/render/texture_cache.h"
#include "platform/skeleton/atlas.h"
#include "salon/main/game_bubble.h"
#include "salon/main/game_menu.h"
#include "salon/salon_test.h"
#include "shell/state/game_util.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

#include <set>

namespace ravok {
namespace {

using enum PetNodeMoveStatus;

struct SalonPetsTest : SalonTest {
    // The narrowest screen, on which the most is out of sight.
    SalonPetsTest() : SalonTest({.game = {.window = {1024.f, 768.f}}}) {}

    static AreaDoor& door() { return *salon().getAreaManager()->getDoorArea(); }
    // Asks for exactly this status, so it suits one that the pet stays in long enough to be seen;
    // a pet that is already past it makes the wait run out.
    bool firstPetReaches(PetNodeMoveStatus status, float seconds = 20.f) {
        return player.waitUntil([=] { return pets().front()->getMoveStatus() == status; }, seconds);
    }
};

TEST_F(SalonPetsTest, FourDifferentPetsLetThemselvesInAndSitDown) {
    comeBackFrom(GameNumber::None);
    EXPECT_EQ(pets().size(), 1u);
    player.wait(4.5f);
    EXPECT_TRUE(pets().front()->atDoorPlace());
    EXPECT_EQ(door().getStatus(), AreaDoor::DoorStatus::Closed);
    // The second pet is due between 9.5 and 10.5 seconds after the opening: at 4.5 + 5 there is
    // still one pet, and one second more brings the next.
    player.wait(5.f);
    EXPECT_EQ(pets().size(), 1u);
    player.wait(1.f);
    EXPECT_EQ(pets().size(), 2u);

    player.wait(60.f);
    // Sets drop duplicates, so four tags and four seats mean that no pet came twice and no two
    // share a seat.
    std::set<int> tags;
    std::set<const AreaWait*> seats;
    for (const PetNode* pet : pets()) {
        EXPECT_TRUE(pet->atWaitPlace());
        EXPECT_EQ(pet->getPosition(), pet->getWaitArea()->getSeatNode()->getPosition());
        tags.insert(pet->getPetTag());
        seats.insert(pet->getWaitArea());
    }
    EXPECT_EQ(tags.size(), 4u);
    EXPECT_EQ(seats.size(), 4u);
    EXPECT_EQ(door().getStatus(), AreaDoor::DoorStatus::Closed);
}

TEST_F(SalonPetsTest, PetThatComesBlinksWithoutLoadingAPictureOnTheWay) {
    comeBackFrom(GameNumber::None);
    Pet& pet = *pets().front()->getPet();
    const auto isShut = [&] {
        return pet.findSlot("yanpil")->attachment()->region->page->imageFile.ends_with("_3_yanpil.png");
    };
    // The count is taken with the eyes open, so the two waits after it cover a whole blink,
    // shutting and opening again.
    ASSERT_TRUE(player.waitUntil([&] { return !isShut(); }, 20.f));
    const std::size_t textures = TextureCache::instance().textureCount();
    EXPECT_TRUE(player.waitUntil(isShut, 20.f));
    EXPECT_TRUE(player.waitUntil([&] { return !isShut(); }, 20.f));
    EXPECT_LE(TextureCache::instance().textureCount(), textures) << "the scene may drop pictures, but loads none";
}

TEST_F(SalonPetsTest, TappedPetKeepsItsSeatAndTheViewUntilItLands) {
    enter();
    ASSERT_TRUE(firstPetReaches(AtTheWaitPlace));
    PetNode* pet = pets().front();
    // Fetched before the tap, because the checks below ask about this seat even after the pet has
    // left it.
    const AreaWait* seat = pet->getWaitArea();
    scrollTo(pet);
    player.tap(pet);

    ASSERT_TRUE(firstPetReaches(JumpToGamePlace));
    EXPECT_EQ(seat->getPetNode(), pet);
    EXPECT_TRUE(pet->isWhollyOnScreen());
    ASSERT_TRUE(firstPetReaches(AtGamePlace));
    // Compares with this pet rather than with null, as another pet may have taken the free seat by
    // now.
    EXPECT_NE(seat->getPetNode(), pet);
    EXPECT_EQ(pet->getPosition(), pet->getGameArea()->getWorkNode()->getPosition());
}

TEST_F(SalonPetsTest, PetThatFindsNoWorkPlaceCanStillBeTapped) {
    enter();
    ASSERT_TRUE(firstPetReaches(AtTheWaitPlace));
    PetNode* pet = pets().front();
    // Marks every work place as taken, by the waiting pet itself, so that the tap finds none free.
    for (AreaGame& place : salon().getAreaManager()->getGameAreas()) {
        place.setPetNode(pet);
    }
    scrollTo(pet);
    ASSERT_TRUE(player.tap(pet));
    EXPECT_TRUE(pet->atWaitPlace());
    EXPECT_TRUE(look::canTouch(pet));
}

TEST_F(SalonPetsTest, NoTapOnAnEmptyWorkPlaceIsDead) {
    enter();
    ASSERT_TRUE(firstPetReaches(AtTheWaitPlace));
    for (int tag = 1; tag <= 4; ++tag) {
        // With only the right end of the place in sight, or as near to that as the room goes.
        Node* frame = workPlace(tag).getTapLayer();
        // The distance to scroll so that the right edge of the place ends up 30 inside the left
        // edge of the view. With the edge at 500 and the view starting at 0 it is 470, and moving
        // the room back by 470 leaves the edge at 30.
        const float hidden = look::bounds(frame).maxX() - 30.f - salon().getVisibleRect().minX();
        room().getScroll()->setPositionX(room().clampToRestingRange(scrollX() - hidden));
        // Measured after the scroll, since the tap needs the place where the frame is now.
        const Rect area = look::touchArea(frame);
        player.tap({area.maxX() - 10.f, area.midY()});
        ASSERT_TRUE(workPlace(tag).isUse()) << tag;
        ASSERT_TRUE(player.waitUntil([&] { return workPlace(tag).getPetNode()->atGamePlace(); }, 10.f)) << tag;
    }
    // Each of the four taps was answered by a pet of its own, none being called away from an
    // earlier place.
    EXPECT_EQ(pets().size(), 4u);
}

TEST_F(SalonPetsTest, PetGoesOnFromWhereverTheSalonWasLeft) {
    enter();
    const int tag = pets().front()->getPetTag();
    // The salon runs on while it fades out, so each visit is cut short at once and finds the pet a little further on.
    std::set<PetNodeMoveStatus> resumed;
    // Each round helps the pet past the two points where it waits for the player, the door and the
    // seat, then notes its status and reopens the salon. The limit of 40 visits ends the loop if
    // the pet stops making progress.
    for (int visit = 0; visit < 40 && !pets().front()->atGamePlace(); ++visit) {
        if (pets().front()->atDoorPlace()) {
            door().open();
            player.wait(0.6f);
        } else if (pets().front()->atWaitPlace()) {
            ASSERT_TRUE(salonOpens());
            scrollTo(pets().front());
            player.tap(pets().front());
        }
        const PetNodeMoveStatus left = pets().front()->getMoveStatus();
        comeBackFrom(GameNumber::None);
        ASSERT_EQ(pets().front()->getPetTag(), tag);
        // Comparing by order relies on the enumerators being declared in the order in which a pet
        // passes through them.
        ASSERT_GE(pets().front()->getMoveStatus(), left);
        resumed.insert(left);
    }
    EXPECT_TRUE(resumed.contains(MoveToWaitPlaceJumpPoint));
    EXPECT_TRUE(resumed.contains(MoveToGamePlace));
    ASSERT_TRUE(pets().front()->atGamePlace());

    // Once at work, the pet must keep the game it asks for, and the room its scroll position, over
    // one more visit.
    const int firstGame = pets().front()->getGameDataArray().at(0).getTag();
    const float x = scrollX();
    comeBackFrom(GameNumber::None);
    EXPECT_EQ(pets().front()->getGameDataArray().at(0).getTag(), firstGame);
    EXPECT_EQ(scrollX(), x);
    EXPECT_TRUE(player.waitUntil([] { return pets().front()->isEnabled(); }, 2.f));
}

TEST_F(SalonPetsTest, MenuStaysOnScreenAndCancelGivesTheBubbleBack) {
    enter();
    PetNode* pet = callPetTo(2);
    ASSERT_NE(pet, nullptr);
    GameMenu& menu = *salon().getGameMenu();
    EXPECT_EQ(menu.getParent(), room().getScroll());

    for (const float offCentre : {-400.f, -1.f, 1.f, 400.f}) {
        // Moves the room so that the pet stands offCentre from the middle of the view. With the
        // middle at 512, the pet at 600 and an offset of -400, the shift is -488 and the pet lands
        // at 112, unless the room's range stops it earlier.
        const float shift = salon().getVisibleRect().midX() + offCentre - look::position(pet).x;
        room().getScroll()->setPositionX(room().clampToRestingRange(scrollX() + shift));
        ASSERT_TRUE(player.tap(pet));
        player.wait(0.5f);
        EXPECT_FALSE(salon().getTouchOn());
        const Rect box = menu.getSelfRectInWorld();
        // The part of the menu inside the view is as wide as the whole menu, so nothing is cut off
        // at the sides.
        EXPECT_NEAR(box.intersection(salon().getVisibleRect()).size.width, box.size.width, 0.1f) << offCentre;
        // The menu opens towards the middle: to the left of a pet right of centre, otherwise to
        // the right. The offsets -1 and 1 test both sides of the turning point.
        EXPECT_EQ(box.midX() < look::position(pet).x, offCentre > 0.f) << offCentre;

        player.tap(menu.getCancel());
        ASSERT_TRUE(player.waitUntil([&] { return look::canTouch(pet); }, 2.f));
        EXPECT_TRUE(look::canTouch(pet->getGameBubble()->getBubbleSkeleton()));
        EXPECT_TRUE(salon().getTouchOn());
    }
}

TEST_F(SalonPetsTest, PetWithoutABubbleCanStillBeTapped) {
    // Empties each file that mentions the bubble as it is read. It must be set before the salon
    // opens, which is when the pets are built.
    FileSystem::instance().setReadFilter([](std::string& bytes) {
        if (bytes.find("idea_bubble") != std::string::npos) {
            bytes.clear();
        }
    });
    enter();
    PetNode* pet = callPetTo(1);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getGameBubble(), nullptr);
    player.tap(pet);
    EXPECT_TRUE(salon().isGameMenuVisible());
}

TEST_F(SalonPetsTest, ChosenPetIsGroomedAndLeavesWithoutAPointWhenTheGameIsGivenUp) {
    enter();
    PetNode* pet = callPetTo(3);
    ASSERT_NE(pet, nullptr);
    const int tag = pet->getPetTag();
    player.tap(pet);
    player.wait(0.5f);
    player.tap(salon().getGameMenu()->getGameSpriteArray().front());
    ASSERT_NE(player.game().waitForScene(GameNumber::WashHead), nullptr);
    EXPECT_EQ(GameUtil::getInstance()->getGamePetTag(), tag);

    player.pressBack();
    ASSERT_NE(player.game().waitForScene(GameNumber::MainSalon), nullptr);
    // The pet still holds its place on the return and gives it up only during the welcome, so the
    // same question gets the opposite answer once the salon is open.
    EXPECT_TRUE(workPlace(3).isUse());
    ASSERT_TRUE(salonOpens());
    EXPECT_FALSE(workPlace(3).isUse());
    EXPECT_EQ(std::ranges::count(pets(), tag, &PetNode::getPetTag), 0);
    EXPECT_EQ(decorations().getIntegral(), 0);
}

} // namespace
} // namespace ravok
